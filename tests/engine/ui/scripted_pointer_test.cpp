// Scripted pointers reach buttons the way a person's touch does: placed in canvas units or on a named
// button's centre, then hit-tested like any touch.
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/input/input_script.h"
#include "tests/engine/ui/ui_fixture.h"

namespace rexo {
namespace {

using ui::Place;

// Keeps names in press order, so comparing the whole vector also catches a press too many or out
// of turn.
class Clicks : public Behaviour {
  public:
    void ButtonClicks(GameObject& b) { pressed.push_back(b.name()); }
    std::vector<std::string> pressed;
};

class ScriptedPointer : public ::testing::Test, public testing::UiFixture {
  protected:
    // UiFixture is a base, so its constructor has set root before this member initialiser uses it.
    ScriptedPointer() : page(ui::page(*root, "Page").gameObject().addComponent<Clicks>()) {}
    Button& button(std::string name, Vec2 centre) {
        // Takes a centre and steps back half the 100 x 100 size: centre {200, 200} puts the corner
        // at {150, 150}.
        Button& b = ui::button(page.transform(), std::move(name),
                               Place::at({0, 0}, centre - Vec2{50, 50}, {100, 100}), {});
        b.bind(page, &Clicks::ButtonClicks);
        return b;
    }
    void play(const char* script) {
        std::string error;
        auto tl = InputScript::parse(script, &error);
        // A failed ASSERT leaves only this helper; the calling test still goes on to its
        // expectations.
        ASSERT_TRUE(tl) << error;
        input().play(*tl);
        w.runFor(tl->duration() + 0.1f);
    }
    Clicks& page;
};

TEST_F(ScriptedPointer, PressFindsTheShownButtonOfThatNameWhereverItIs) {
    Button& a = button("A", {200, 200});
    button("B", {600, 300});
    w.step();
    a.transform().setLocalPosition(a.transform().localPosition() + Vec3{300, 250, 0});
    // The name is looked up while the script plays, after A has moved, and one that matches no
    // button adds no click.
    play("0.1 press A\n0.5 press B\n1 press Missing\n");
    EXPECT_EQ(page.pressed, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ScriptedPointer, PressHitsWhatCoversTheButtonAndSkipsHiddenOnes) {
    Button& under = button("Under", {300, 300});
    // Cover spans x 270 to 370, so Under's centre at 300 lies beneath it.
    button("Cover", {320, 300});
    Button& hidden = button("Hidden", {800, 300});
    hidden.gameObject().setActive(false);
    play("0.1 press Under\n0.5 press Hidden\n");
    EXPECT_EQ(page.pressed, (std::vector<std::string>{"Cover"})) << "a person's tap would hit the cover";
    (void)under;
}

TEST_F(ScriptedPointer, CanvasUnitsFollowTheWindowScale) {
    w->subsystem<Screen>().setSize(2560, 1440);  // two pixels per canvas unit
    button("Corner", {1180, 620});
    // At two pixels per unit this is pixel (2360, 1240). Read as plain pixels it would be unit
    // (590, 310), far from the button.
    play("0.1 pointer down 1180 620\n0.2 pointer up 1180 620\n");
    EXPECT_EQ(page.pressed, (std::vector<std::string>{"Corner"}));
}

}  // namespace
}  // namespace rexo
