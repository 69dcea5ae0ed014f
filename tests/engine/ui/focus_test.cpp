/*
 * Moves keyboard and gamepad focus around a small grid of buttons and checks which one holds it
 * and which one is clicked. The fixture builds the menu and lets one step pass, after which tests
 * post input and compare names. Every click appends the button's name to one string, so an
 * unwanted or repeated click shows up as well.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace rexo {
namespace {

using ui::Place;

class FocusTest : public ::testing::Test, public testing::UiFixture {
  protected:
    // A 2 x 2 grid of buttons on a page: A B above, C D below.
    FocusTest() {
        Transform& menu = ui::page(*root, "Menu").transform();
        for (auto [name, x, y] :
             {std::tuple{"A", 400, 400}, {"B", 800, 400}, {"C", 400, 200}, {"D", 800, 200}}) {
            Button& b = ui::button(menu, name, Place::centre({x - 640.0f, y - 360.0f}, {120, 80}));
            // The handler captures the fixture, which has to outlive the clicks.
            b.setHandler([this](GameObject& g) { clicked += g.name(); });
            buttons[name] = &b;
        }
        w.step();
    }
    std::string focused() { return system().focused() ? system().focused()->name() : "-"; }
    // Shift goes down before Tab and comes up after it, so the key press is seen with the modifier
    // held.
    void shiftTab() {
        input().post(InputEvent::keyDown(Key::LeftShift));
        key(Key::Tab);
        input().post(InputEvent::keyUp(Key::LeftShift));
        w.step();
    }
    std::map<std::string, Button*> buttons;
    std::string clicked;
};

TEST_F(FocusTest, ArrowsDoNothingUntilFocusIsTaken) {
    key(Key::Right);
    EXPECT_EQ(focused(), "-");
    key(Key::Tab);
    EXPECT_EQ(focused(), "A");
}

TEST_F(FocusTest, TabCyclesAndArrowsMoveToTheNeighbour) {
    key(Key::Tab);
    key(Key::Tab);
    EXPECT_EQ(focused(), "B");
    shiftTab();
    EXPECT_EQ(focused(), "A");
    shiftTab();
    EXPECT_EQ(focused(), "D");  // wraps around
    struct Step {
        Key key;
        const char* expected;
    } steps[] = {{Key::Up, "B"}, {Key::Left, "A"}, {Key::Left, "A"}, {Key::Down, "C"}, {Key::Right, "D"}};
    // The steps build on each other, starting at D. The second Left finds no neighbour and leaves
    // the focus on A, so arrows do not wrap as Tab does.
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(focused(), s.expected);
    }
}

TEST_F(FocusTest, ReturnClicksTheFocusedButtonAndATouchClearsFocus) {
    key(Key::Return);  // takes focus without clicking
    EXPECT_EQ(clicked, "");
    key(Key::Right);
    key(Key::Return);
    EXPECT_EQ(clicked, "B");
    // The point lies outside the four buttons, so the touch clears the focus without adding a
    // click.
    tap({10, 10});
    EXPECT_EQ(focused(), "-");
}

TEST_F(FocusTest, FocusStaysOnTheTopmostPage) {
    key(Key::Tab);
    Transform& popup = ui::page(*root, "Popup").transform();
    Button& yes = ui::button(popup, "yes", Place::centre({}, {100, 60}));
    Button& no = ui::button(popup, "no", Place::centre({0, -100}, {100, 60}));
    w.step();
    EXPECT_EQ(focused(), "-");  // the menu's A is not on the topmost page any more
    key(Key::Tab);
    EXPECT_EQ(system().focused(), &yes);
    key(Key::Down);
    EXPECT_EQ(system().focused(), &no);
    // With the popup hidden the menu is topmost again, and Tab starts afresh at its first button.
    popup.gameObject().setActive(false);
    key(Key::Tab);
    EXPECT_EQ(focused(), "A");
    buttons["A"]->interactable = false;
    key(Key::Tab);
    EXPECT_EQ(focused(), "B");  // A cannot hold focus
}

TEST_F(FocusTest, PadDpadTakesFocusAndSouthClicks) {
    // The first press only takes focus, so it lands on A instead of moving down to C.
    input().post(InputEvent::gamepadButton(true, GamepadButton::DpadDown));
    w.step();
    input().post(InputEvent::gamepadButton(false, GamepadButton::DpadDown));
    w.step();
    EXPECT_EQ(focused(), "A");
    input().post(InputEvent::gamepadButton(true, GamepadButton::South));
    w.step();
    EXPECT_EQ(clicked, "A");
}

}  // namespace
}  // namespace rexo
