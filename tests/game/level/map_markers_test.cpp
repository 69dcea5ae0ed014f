/*
 * Checks the map helpers: icons that stand for units, radar arrows that point at targets, the
 * route line and the dragged map camera. Most tests place objects around a bare dinosaur
 * controller, run a frame or two and read the resulting positions and active flags. Icons and
 * arrows are normally detached from their object in the first frame, so it must itself pass on
 * being hidden or destroyed. The kill counts the radar reads are static and shared between tests.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "game/level/CheckMapobject.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/LineDraw_Tevo.h"
#include "game/level/MoveMap.h"
#include "game/level/RadarHandler.h"
#include "support/test_world.h"

using game::CheckMapobject;
using game::MissionKind;
using game::RadarHandler;
using rexo::GameObject;
using rexo::Vec3;

namespace {

// A dinosaur controller at the origin (no bodies: it only publishes itself and stands).
struct MapWorld {
    // Must stay declared before dino, whose initialiser already uses it: members are built in the
    // order of declaration.
    rexo::testing::TestWorld w;
    GameObject& dino = w.make("DinoController");

    MapWorld() { dino.addComponent<game::DinoController>(); }

    // An object at `at` whose icon is its child; the icon is detached at the first frame.
    CheckMapobject& marked(Vec3 at) {
        GameObject& object = w.make("unit");
        object.transform().setPosition(at);
        GameObject& icon = w.make("icon", &object.transform());
        auto& check = object.addComponent<CheckMapobject>();
        // Set after the component is added but before any step, in time for the first frame, which
        // detaches the icon.
        check.Iconobj = &icon;
        return check;
    }

    // A radar target at `at` with its icon and arrow tree (radar, holder, arrow).
    RadarHandler& target(Vec3 at, std::optional<MissionKind> kind = std::nullopt) {
        GameObject& object = w.make("target");
        object.transform().setPosition(at);
        GameObject& icon = w.make("MissionIcon", &object.transform());
        GameObject& radar = w.make("Radar", &object.transform());
        GameObject& holder = w.make("Holder", &radar.transform());
        w.make("Arrow", &holder.transform());
        auto& handler = object.addComponent<RadarHandler>();
        handler.MissionIcon = &icon;
        handler.RadarRef = &radar;
        handler.NeedRadarIcon = true;
        // Without a kind, distance alone decides whether the arrow shows. With one, the target
        // must also be the nearest of its kind still standing, and the kind must still be
        // required.
        handler.Kind = kind;
        return handler;
    }
    // Reads the arrow's own switch, whatever the state of the objects above it.
    static bool arrowShown(const RadarHandler& r) { return r.ArrowSprite()->activeSelf(); }
};

// Drops the height, so that only the place on the map is compared.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

TEST(MapIcon, SitsOnItsObjectWithinFiftyUnitsElseOnTheCircleTowardsIt) {
    const struct {
        Vec3 at;
        Vec3 icon;
    } cases[] = {
        {{30, 0, 0}, {30, 0, 0}},  {{0, 0, -30}, {0, 0, -30}},   {{120, 0, 0}, {50, 0, 0}},
        {{0, 0, 120}, {0, 0, 50}}, {{-72, 0, 96}, {-30, 0, 40}},  // 120 away, along (-0.6, 0.8)
        {{50, 0, 0}, {50, 0, 0}},
    };
    for (const auto& c : cases) {
        MapWorld m;
        // Moves the dinosaur off the origin, and each case with it, to show that the circle is
        // centred on the dinosaur: a unit at (125, 0, 5) gets its icon at (55, 0, 5).
        m.dino.transform().setPosition({5, 0, 5});
        CheckMapobject& check = m.marked(c.at + Vec3(5, 0, 5));
        m.w.step(2);
        EXPECT_EQ(check.Iconobj->transform().parent(), nullptr);
        const Vec3 icon = check.Iconobj->transform().position();
        EXPECT_NEAR(Vec3::distance(Flat(icon), c.icon + Vec3(5, 0, 5)), 0, 1e-3f) << c.at;
    }
}

TEST(MapIcon, HidesWithItsObjectOnceDownAndDiesWithIt) {
    MapWorld m;
    CheckMapobject& check = m.marked({20, 0, 0});
    m.w.step(2);
    // The handle turns false when the icon is destroyed, so it can still be asked after the unit,
    // and the component with it, is gone.
    rexo::Ref<GameObject> icon = check.Iconobj;
    GameObject& unit = check.gameObject();
    unit.setActive(false);
    // No frame runs in between: the icon has to follow the unit's switch at once.
    EXPECT_FALSE(icon->activeSelf());
    unit.setActive(true);
    EXPECT_TRUE(icon->activeSelf());
    // This tag marks a unit that is down. It is noticed in a frame, hence the step before the
    // check.
    unit.setTag("SecondHit");
    m.w.step();
    EXPECT_FALSE(icon->activeSelf());
    m.w->destroy(unit);
    m.w.step();
    EXPECT_FALSE(icon);
}

TEST(Radar, ArrowShowsOnlyBeyondSixtyUnitsAndPointsAtTheTarget) {
    const struct {
        float distance;
        // The limit itself is excluded: at exactly 60 units the arrow stays hidden.
        bool shown;
    } cases[] = {{61, true}, {60, false}, {30, false}, {300, true}};
    for (const auto& c : cases) {
        MapWorld m;
        // The target's height of 7 must not tilt the arrow: a rise of 7 over 30 units would bring
        // the dot product below down to about 0.974, under the 0.999 required.
        RadarHandler& radar = m.target({0, 7, c.distance});
        m.w.step(2);
        EXPECT_EQ(MapWorld::arrowShown(radar), c.shown) << c.distance;
        const rexo::Transform& ref = radar.RadarRef->transform();
        EXPECT_EQ(ref.position(), Vec3(0, RadarHandler::RadarHeight, 0));
        EXPECT_GT(Vec3::dot(ref.forward(), {0, 0, 1}), 0.999f);
    }
}

TEST(Radar, IconFollowsAMovingTargetAndTheArrowTurnsWithIt) {
    MapWorld m;
    RadarHandler& radar = m.target({0, 0, 100});
    m.w.step(2);
    radar.transform().setPosition({-100, 0, 0});
    m.w.step();
    EXPECT_EQ(radar.MissionIcon->transform().position(), Vec3(-100, RadarHandler::RadarHeight, 0));
    // The target went from ahead to the side, a quarter turn, and the arrow must have made it
    // within a single frame.
    EXPECT_GT(Vec3::dot(radar.RadarRef->transform().forward(), {-1, 0, 0}), 0.999f);
    EXPECT_TRUE(MapWorld::arrowShown(radar));
}

TEST(Radar, OneArrowPerKindForTheNearestTargetTillTheKindIsDone) {
    MapWorld m;
    auto& task = m.w.make("task").addComponent<game::CityTaskScript>();
    task.Count_Soldier = 2;
    // Cleared by hand because no level start runs here to do it.
    game::DinoCollider::Count_Soldier = 0;
    RadarHandler& near = m.target({0, 0, 80}, MissionKind::Soldier);
    // Both soldiers are beyond 60 units, so distance alone would show two arrows; only the
    // nearest-of-its-kind rule hides this one.
    RadarHandler& far = m.target({0, 0, -150}, MissionKind::Soldier);
    RadarHandler& tank = m.target({200, 0, 0}, MissionKind::Tanker);  // not required
    m.w.step(2);
    EXPECT_TRUE(MapWorld::arrowShown(near));
    EXPECT_FALSE(MapWorld::arrowShown(far));
    EXPECT_FALSE(MapWorld::arrowShown(tank));

    near.gameObject().setTag("SecondHit");  // down: the other one leads now
    m.w.step();
    EXPECT_FALSE(MapWorld::arrowShown(near));
    EXPECT_TRUE(MapWorld::arrowShown(far));

    game::DinoCollider::Count_Soldier = 2;  // the kind is done
    m.w.step();
    EXPECT_FALSE(MapWorld::arrowShown(far));
    // Puts the static count back so that later tests don't find the kind already done.
    game::DinoCollider::Count_Soldier = 0;
}

TEST(Radar, DetachedPiecesHideAndDieWithTheTarget) {
    MapWorld m;
    RadarHandler& radar = m.target({0, 0, 100});
    m.w.step(2);
    // Taken before the target is destroyed, as its fields can't be read afterwards.
    rexo::Ref<GameObject> icon = radar.MissionIcon, arrow = radar.RadarRef;
    EXPECT_EQ(icon->transform().parent(), nullptr);
    // A detached icon gets scale 5; one left in place on its target gets 10, as the next test
    // shows.
    EXPECT_EQ(icon->transform().localScale(), Vec3(5, 5, 5));
    radar.gameObject().setActive(false);
    EXPECT_FALSE(arrow->activeSelf());
    m.w->destroy(radar.gameObject());
    m.w.step();
    EXPECT_FALSE(icon);
    EXPECT_FALSE(arrow);
}

TEST(Radar, WithoutMovingOutTheIconGrowsInPlace) {
    MapWorld m;
    RadarHandler& radar = m.target({0, 0, 100});
    // Has to be switched off before the first frame, when the icon would be detached.
    radar.MainIconMoveOut = false;
    m.w.step(2);
    EXPECT_NE(radar.MissionIcon->transform().parent(), nullptr);
    EXPECT_EQ(radar.MissionIcon->transform().localScale(), Vec3(10, 10, 10));
}

TEST(RouteLine, TakesTheDinosaursLineAndFollowsItsPoints) {
    MapWorld m;
    auto& line = m.w.make("line").addComponent<rexo::LineRenderer>();
    // The route has no line of its own and takes this one from the controller, so it must be set
    // before the first step.
    game::DinoController::myScript->LineObjM = &line;
    auto& route = m.w.make("route").addComponent<game::LineDraw_Tevo>();
    GameObject& a = m.w.make("a");
    GameObject& b = m.w.make("b");
    route.pathobjects = {&a.transform(), &b.transform()};
    m.w.step();
    EXPECT_EQ(line.positionCount(), 2);
    // The route keeps to the transforms, not to the positions they had at the start, so point 1
    // moves with b in the next frame.
    b.transform().setPosition({4, 0, 9});
    m.w.step();
    EXPECT_EQ(line.position(1), Vec3(4, 0, 9));
}

TEST(MoveMap, DragMovesTheMapCameraAgainstThePointer) {
    rexo::testing::TestWorld w;
    auto& input = w->subsystem<rexo::Input>();
    GameObject& rig = w.make("rig");
    // The camera's expected place is counted from here, the rig's position, and not from where the
    // camera object itself was made.
    rig.transform().setPosition({10, 800, 20});
    GameObject& cam = w.make("bigMapView");
    auto& move = rig.addComponent<game::MoveMap>();
    move.bigMapView = &cam.transform();
    using T = rexo::InputEvent::Type;
    // The press gets a frame of its own, so that the later move is measured from (100, 100).
    input.post(rexo::InputEvent::pointer(T::PointerDown, 1, {100, 100}));
    w.step();
    input.post(rexo::InputEvent::pointer(T::PointerMove, 1, {140, 80}));
    w.step();
    // 40 px right, 20 px down: 0.1 axis units a pixel, times 25.
    EXPECT_EQ(cam.transform().position(), Vec3(10 - 100, 800, 20 + 50));
    // The start position stays that of the rig; the drag moves only the camera.
    EXPECT_EQ(move.currentStartPosition, Vec3(10, 800, 20));
}
