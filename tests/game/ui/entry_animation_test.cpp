#include <gtest/gtest.h>

#include "engine/core/fadable.h"
#include "game/ui/EntryAnimation.h"
#include "game/ui/FadeInOut.h"
#include "support/test_world.h"

using game::EntryAnimation;
using game::EntryGroups;
using rexo::GameObject;
using rexo::Vec3;
using rexo::testing::TestWorld;

namespace {

// A page with three drop-ins, two grow-ins and one element in each side group, laid out at (100, 200).
struct Page {
    explicit Page(TestWorld& w) {
        for (int i = 0; i < 3; ++i) groups.movefrom_obj.push_back(&element(w));
        for (int i = 0; i < 2; ++i) groups.scalefrom_obj.push_back(&element(w));
        groups.fromLeft_obj.push_back(&element(w));
        groups.fromDown_obj.push_back(&element(w));
        groups.fromRight_obj.push_back(&element(w));
    }
    static GameObject& element(TestWorld& w) {
        GameObject& e = w.make("element");
        e.transform().setPosition({100, 200, 0});
        return e;
    }
    Vec3 pos(const std::vector<rexo::Ref<GameObject>>& g, int i) const {
        return g[i]->transform().position();
    }
    float scale(int i) const { return groups.scalefrom_obj[i]->transform().localScale().x; }
    EntryGroups groups;
};

// Seconds until a grow-in element starts to grow, to the frame.
float growStart(TestWorld& w, const Page& page, int i) {
    for (int frame = 0; frame < 300; ++frame) {
        if (page.scale(i) > 0.0f) return w->clock().time() - TestWorld::kFrame;
        w.step();
    }
    return -1;
}

}  // namespace

TEST(EntryAnimation, ElementsWaitAtTheirStartPoints) {
    TestWorld w;
    Page page(w);
    EntryAnimation::Play(page.groups, 500, EntryAnimation::CompletePage);
    w.step();
    EXPECT_EQ(page.pos(page.groups.movefrom_obj, 2), Vec3(100, 700, 0));
    EXPECT_EQ(page.pos(page.groups.fromLeft_obj, 0), Vec3(-400, 200, 0));
    EXPECT_EQ(page.pos(page.groups.fromDown_obj, 0), Vec3(100, -300, 0));
    EXPECT_EQ(page.pos(page.groups.fromRight_obj, 0), Vec3(1100, 200, 0));
    EXPECT_EQ(page.scale(0), 0.0f);
}

TEST(EntryAnimation, EverythingEndsInPlace) {
    TestWorld w;
    Page page(w);
    EntryAnimation::Play(page.groups, 500, EntryAnimation::FailPage);
    w.runFor(1.0f + 0.5f + 0.05f);  // the latest start is fromRight at 1.0 s
    for (const auto* g : {&page.groups.movefrom_obj, &page.groups.fromLeft_obj, &page.groups.fromDown_obj,
                          &page.groups.fromRight_obj})
        for (const auto& e : *g) EXPECT_EQ(e->transform().position(), Vec3(100, 200, 0));
    EXPECT_EQ(page.scale(0), 1.0f);
    EXPECT_EQ(page.scale(1), 1.0f);
}

// A row inside a panel that drops in lands on its place in the panel, whatever the panel does meanwhile.
TEST(EntryAnimation, NestedElementsLandInTheirParent) {
    TestWorld w;
    GameObject& panel = w.make("Panel");
    panel.transform().setPosition({640, 360, 0});
    GameObject& row = w.make("Row", &panel.transform());
    row.transform().setLocalPosition({-100, 40, 0});
    EntryGroups groups;
    groups.movefrom_obj.push_back(&panel);
    groups.fromLeft_obj.push_back(&row);
    EntryAnimation::Play(groups, 500, EntryAnimation::CompletePage);
    w.step();
    EXPECT_EQ(row.transform().localPosition(), Vec3(-600, 40, 0));
    w.runFor(1.5f);
    EXPECT_EQ(panel.transform().position(), Vec3(640, 360, 0));
    EXPECT_EQ(row.transform().position(), Vec3(540, 400, 0));
}

// The grow-ins continue the drop-ins' delay counter: three drop-ins put the first grow-in at 0.25 s on the
// complete page and at 0.4 s on the fail page; the second follows one step later.
TEST(EntryAnimation, GrowInsFollowTheDropIns) {
    struct Case {
        const char* page;
        const game::EntryTimings& timings;
        float first, second;
    };
    const Case cases[] = {{"complete", EntryAnimation::CompletePage, 0.25f, 0.30f},
                          {"fail", EntryAnimation::FailPage, 0.40f, 0.50f},
                          {"preview", EntryAnimation::MissionPreview, 0.10f, 0.20f}};
    for (const Case& c : cases) {
        TestWorld w;
        Page page(w);
        EntryAnimation::Play(page.groups, 500, c.timings);
        EXPECT_NEAR(growStart(w, page, 0), c.first, TestWorld::kFrame) << c.page;
        EXPECT_NEAR(growStart(w, page, 1), c.second, TestWorld::kFrame) << c.page;
    }
}

// An empty drop-in entry is skipped but still takes its step; an empty grow-in on the menu page takes none.
TEST(EntryAnimation, EmptyEntries) {
    TestWorld w;
    Page page(w);
    page.groups.movefrom_obj[1] = nullptr;
    EntryAnimation::Play(page.groups, 500, EntryAnimation::CompletePage);
    EXPECT_NEAR(growStart(w, page, 0), 0.25f, TestWorld::kFrame);

    TestWorld menu;
    Page menuPage(menu);
    menuPage.groups.scalefrom_obj.insert(menuPage.groups.scalefrom_obj.begin(), nullptr);
    EntryAnimation::Play(menuPage.groups, 500, EntryAnimation::MenuPage);
    EXPECT_NEAR(growStart(menu, menuPage, 1), 0.40f, TestWorld::kFrame);
}

namespace {
class Overlay : public rexo::Component, public rexo::Fadable {
  public:
    float alpha() const override { return a; }
    void setAlpha(float v) override { a = v; }
    float a = 0;
};

struct Flash {
    explicit Flash(TestWorld& w) {
        GameObject& image = w.make("BloodImage");
        overlay = &image.addComponent<Overlay>();
        fade = &w.make("BloodEffect").addComponent<game::FadeInOut>();
        fade->FadeImage = &image;
    }
    // Steps until the overlay's alpha satisfies done; returns the time then.
    template <class Done>
    static float until(TestWorld& w, Done done) {
        for (int frame = 0; frame < 300 && !done(); ++frame) w.step();
        return static_cast<float>(w->clock().time());
    }
    Overlay* overlay;
    game::FadeInOut* fade;
};
}  // namespace

// Call_Fade(0) on a transparent overlay: 0.7 by 0.25 s, held 0.15 s, back to 0 by 0.65 s, linearly.
TEST(FadeInOut, FlashesToSevenTenthsAndBack) {
    TestWorld w;
    Flash flash(w);
    EXPECT_EQ(game::FadeInOut::_instance.get(), flash.fade);
    flash.fade->startRoutine(flash.fade->Call_Fade(0));
    w.runFor(0.125f);
    EXPECT_NEAR(flash.overlay->a, 0.35f, 0.03f);
    EXPECT_NEAR(Flash::until(w, [&] { return flash.overlay->a >= 0.7f; }), 0.25f, 2 * TestWorld::kFrame);
    w.runFor(0.12f);
    EXPECT_FLOAT_EQ(flash.overlay->a, 0.7f);
    EXPECT_NEAR(Flash::until(w, [&] { return flash.overlay->a <= 0.0f; }), 0.65f, 2 * TestWorld::kFrame);
}

TEST(FadeInOut, WaitsItsDelay) {
    TestWorld w;
    Flash flash(w);
    flash.fade->startRoutine(flash.fade->Call_Fade(0.1f));
    w.runFor(0.08f);
    EXPECT_EQ(flash.overlay->a, 0.0f);
    EXPECT_NEAR(Flash::until(w, [&] { return flash.overlay->a >= 0.7f; }), 0.35f, 2 * TestWorld::kFrame);
}
