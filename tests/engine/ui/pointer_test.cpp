// Buttons, hit testing and what reaches the 3D view.
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/ui/sprites.h"
#include "tests/engine/ui/ui_fixture.h"

namespace rexo {
namespace {

using ui::Place;

// A page handler as the game writes them: one operation that gets the pressed button's object.
class Page : public Behaviour {
  public:
    void ButtonClicks(GameObject& b) { pressed.push_back(b.name()); }
    // Button names in the order the clicks arrived, which is what the tests compare.
    std::vector<std::string> pressed;
};

class PointerTest : public ::testing::Test, public testing::UiFixture {
  protected:
    // Makes the page on first call and returns the same one afterwards, so tests that never need
    // it have no extra page on the canvas.
    Page& page() {
        if (!page_) page_ = &ui::page(*root, "Page").gameObject().addComponent<Page>();
        return *page_;
    }
    // Makes a 100 x 100 button bound to the shared page. The offset is taken from the parent's
    // lower left corner, so half the size is subtracted: a centre of (200, 200) gives an offset of
    // (150, 150). Without a parent it goes on that page.
    Button& button(std::string name, Vec2 centre, Transform* parent = nullptr) {
        Button& b = ui::button(parent ? *parent : page().transform(), std::move(name),
                               Place::at({0, 0}, centre - Vec2{50, 50}, {100, 100}), {"Label"});
        b.bind(page(), &Page::ButtonClicks);
        return b;
    }
    Page* page_ = nullptr;
};

TEST_F(PointerTest, ClickReachesThePageHandlerWithThatButton) {
    button("MenuPlay", {200, 200});
    button("set_btn", {400, 200});
    w.step();
    tap({400, 210});  // on the label, which passes the press to the button
    tap({200, 200});
    EXPECT_EQ(page().pressed, (std::vector<std::string>{"set_btn", "MenuPlay"}));
}

// Four attempts must leave the list empty: button disabled, page disabled, released elsewhere, and
// covered. The last tap then gets through, which shows that the button was working and only the
// conditions stopped it.
TEST_F(PointerTest, NoClickWhenNotInteractableCoveredOrReleasedElsewhere) {
    Button& b = button("Home", {200, 200});
    b.interactable = false;
    tap({200, 200});
    b.interactable = true;
    page().gameObject().getComponent<PageGroup>()->interactable = false;
    tap({200, 200});
    page().gameObject().getComponent<PageGroup>()->interactable = true;

    down({200, 200});
    w.step();
    EXPECT_TRUE(b.isPressed());
    // The pointer leaves while held down, so the release ends the press without a click.
    move({600, 600});
    w.step();
    up({600, 600});
    w.step();
    EXPECT_FALSE(b.isPressed());

    // Added to the root after the page, so it lies over the page and its button.
    Image& cover = ui::image(*root, "Popup", Place::centre({}, {1280, 720}), {"panel"});
    tap({200, 200});
    EXPECT_TRUE(page().pressed.empty());
    cover.raycastTarget = false;  // a graphic that does not catch pointers lets them through
    tap({200, 200});
    EXPECT_EQ(page().pressed, std::vector<std::string>{"Home"});
}

TEST_F(PointerTest, TopmostActiveElementIsHit) {
    Image& back = ui::image(*root, "Back", Place::centre({}, {400, 400}));
    Image& front = ui::image(*root, "Front", Place::centre({}, {200, 200}));
    Image& child = ui::image(back.transform(), "Child", Place::centre({}, {50, 50}));
    Vec2 centre{640, 360};
    EXPECT_EQ(system().hitTest(centre), &front);  // later sibling over earlier one and its children
    // x 790 is outside the front image, which ends at 740, but inside the back one, which ends at
    // 840.
    EXPECT_EQ(system().hitTest({640 + 150, 360}), &back);
    // As first sibling the front image drops beneath the back one, and so beneath the child too.
    front.transform().setAsFirstSibling();
    EXPECT_EQ(system().hitTest(centre), &child);  // children draw over their parent
    child.gameObject().setActive(false);
    EXPECT_EQ(system().hitTest(centre), &back);
    // With zero scale the back image covers no point, so the hit falls through to the front image
    // beneath it.
    back.transform().setLocalScale(Vec3::zero());  // a scale-in that has not started yet
    EXPECT_EQ(system().hitTest(centre), &front);
    EXPECT_EQ(system().hitTest({5, 5}), nullptr);

    // The sort order decides between canvases: at 5 this one is above the root canvas, at -1 below
    // it.
    GameObject& over = ui::canvas("Over", 5);
    Image& top = ui::image(over.transform(), "Top", Place::centre({}, {10, 10}));
    EXPECT_EQ(system().hitTest(centre), &top);
    over.getComponent<Canvas>()->sortOrder = -1;
    EXPECT_EQ(system().hitTest(centre), &front);
}

TEST_F(PointerTest, PagesThatLetPointersThroughAreSkipped) {
    Image& below = ui::image(*root, "Below", Place::centre({}, {300, 300}));
    PageGroup& hud = ui::page(*root, "Hud");
    ui::image(hud.transform(), "Overlay", Place::centre({}, {300, 300}));
    // The overlay is the later sibling and covers the same square, but the flag on its page takes
    // it out of hit testing.
    hud.blocksPointers = false;
    EXPECT_EQ(system().hitTest({640, 360}), &below);
}

TEST_F(PointerTest, TouchesOnTheInterfaceAreMarkedForThe3dView) {
    ui::image(*root, "Panel", Place::at({0, 0}, {0, 0}, {300, 300}));
    down({100, 100}, 1);
    down({900, 500}, 2);
    w.step();
    // The touches were put down with ids 1 and 2 but are asked for as 0 and 1.
    EXPECT_TRUE(input().isPointerOverInterface(0));
    EXPECT_FALSE(input().isPointerOverInterface(1));
}

TEST_F(PointerTest, HandlerThatHidesItsPageAndGoesAwayIsSafe) {
    Button& b = button("closeBtn", {200, 200});
    // The handler hides the page and destroys the button while that button's click is still being
    // delivered. From then on b must not be used; the second tap only presses the place where it
    // was.
    b.setHandler([](GameObject& pressed) {
        pressed.transform().parent()->gameObject().setActive(false);
        pressed.world().destroy(pressed);
    });
    tap({200, 200});
    w.step();
    EXPECT_FALSE(page().gameObject().activeSelf());
    tap({200, 200});
}

TEST_F(PointerTest, BoundHandlerDiesWithItsPage) {
    GameObject& otherPage = ui::element(*root, "Other", Place::fill());
    Page& target = otherPage.addComponent<Page>();
    // The button sits on the shared page while its handler lives on another, so destroying the
    // handler's component leaves the button there to be tapped.
    Button& b = button("Nextlevel", {200, 200});
    b.bind(target, &Page::ButtonClicks);
    w->destroyImmediate(target);
    tap({200, 200});  // no crash, no call
    // target can no longer be read. The helper first bound the button to this page, so an empty
    // list also shows that the replaced binding does not come back.
    EXPECT_TRUE(page().pressed.empty());
}

TEST_F(PointerTest, ButtonShowsItsStateOnItsImage) {
    Button& b = button("DinoBuy", {200, 200});
    auto* img = b.gameObject().getComponent<Image>();
    // Tint and sprite are read only after a build, so each state change below is followed by one.
    system().buildMesh();
    EXPECT_EQ(img->tint(), b.look.normal);
    EXPECT_EQ(img->sprite, Sprites::get("button"));
    down({200, 200});
    w.step();
    system().buildMesh();
    EXPECT_EQ(img->tint(), b.look.pressed);
    EXPECT_EQ(img->sprite, Sprites::get("button_pressed"));
    // The pointer is still down here, so this also shows that the disabled look wins over the
    // pressed one.
    b.interactable = false;
    system().buildMesh();
    EXPECT_EQ(img->tint(), b.look.disabled);
    EXPECT_EQ(img->sprite, Sprites::get("button"));
}

}  // namespace
}  // namespace rexo
