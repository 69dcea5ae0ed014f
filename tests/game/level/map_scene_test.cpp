/*
 * Plays the level scene through its own buttons and checks the large map, the opponents' markers
 * and the camera views. MapLevel brings up a world, registers and loads the scenes, starts a level
 * and closes its preview; a test then presses a button found by name, lets the world step, and
 * reads the result from the scene's components. Most of these are reached through the static
 * GamePlayScript::mee, which the helpers dereference unchecked, so nothing here works before the
 * level scene has loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/SceneRegistry.h"
#include "game/camera/CamScript.h"
#include "game/camera/CameraBehaviour.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "game/level/CheckMapobject.h"
#include "game/level/Dino_Obj.h"
#include "game/level/FollowDinoCam.h"
#include "game/level/GamePlayScript.h"
#include "game/level/MapIcon.h"
#include "game/level/RadarHandler.h"
#include "game/menu/DirectLevelStart.h"
#include "support/test_world.h"

using game::GamePlayScript;
using rexo::GameObject;
using rexo::InputEvent;
using rexo::Vec3;

namespace {

// The game's own level scene, started directly, its preview closed.
struct MapLevel {
    // Has to stay declared above input: members are initialised in declaration order, and the
    // reference is taken from this world.
    rexo::testing::TestWorld w;
    rexo::Input& input = w->subsystem<rexo::Input>();

    explicit MapLevel(int level = 15) {
        // The pointer positions in the drag test are meant for this size, where {640, 360} is the
        // centre.
        input.setSurfaceSize(1280, 720);
        game::RegisterScenes(*w);
        w->scenes().loadNow(0);
        game::DirectLevelStart::SelectDino(0);
        game::DirectLevelStart::StartLevel(level);
        // Loading takes several steps, so the loop polls for the scene's name. After 600 steps it
        // gives up without a failure of its own; a scene that never arrives shows up in the checks
        // that follow.
        for (int i = 0; i < 600 && w->scenes().activeName() != "Ingame_BK"; ++i) w.step();
        w.step(2);
        // A level that has no such button is accepted, hence the test for null instead of an
        // assertion.
        if (GameObject* play = GameObject::find("MissionContinue")) press(*play);
        w.runFor(0.5f);
    }
    GamePlayScript& hud() { return *GamePlayScript::mee; }
    GameObject& legend() { return *hud().LegendMapObj; }
    GameObject& in(GameObject& page, const char* name) { return page.transform().find(name)->gameObject(); }
    // Clicks the component directly, without a pointer event, so a press works whatever lies over
    // the button. The step afterwards lets the click's effects reach the scene before the caller
    // checks them.
    void press(GameObject& button) {
        button.getComponent<rexo::Button>()->click();
        w.step();
    }
    rexo::Camera& ground() { return *hud().MinmapCam->getComponent<rexo::Camera>(); }
    // The icon camera is found as the first child of the minimap camera, so the order of that
    // object's children matters here.
    rexo::Camera& icons() {
        return *hud().MinmapCam->transform().child(0)->gameObject().getComponent<rexo::Camera>();
    }
};

}  // namespace

TEST(LargeMap, OpensPausedAndWideZoomsInStepsAndClosesBackOntoTheDinosaur) {
    MapLevel level;
    GamePlayScript& hud = level.hud();
    rexo::Transform& rig = hud.MinmapCam->transform();
    // Remembered before the map opens, because opening detaches the rig and closing has to put it
    // back under this same parent.
    rexo::Transform* home = rig.parent();
    ASSERT_TRUE(home);
    EXPECT_EQ(level.ground().orthographicSize(), GamePlayScript::MiniMapSize);

    level.press(*GameObject::find("miniMap_btn"));
    EXPECT_EQ(rexo::Time::timeScale(), 0);
    EXPECT_TRUE(level.legend().activeSelf());
    EXPECT_EQ(level.ground().orthographicSize(), 300);
    EXPECT_EQ(level.icons().orthographicSize(), 300);
    // The reference cameras supply the layer masks: RefMiniMap1 for the large map, RefMiniMap2
    // once it is closed again.
    EXPECT_EQ(level.ground().cullingMask(), hud.RefMiniMap1->cullingMask());
    EXPECT_EQ(hud.DinoArrow->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(rig.parent(), nullptr);
    // A dot product of 1 with the down vector means the camera looks straight at the ground.
    EXPECT_NEAR(Vec3::dot(rig.forward(), {0, -1, 0}), 1, 1e-4f);

    // Zoom: steps of 50, in while above 50, out while below 500.
    GameObject& zoomIn = level.in(level.legend(), "ZoomIn");
    GameObject& zoomOut = level.in(level.legend(), "ZoomOut");
    // From 300, five presses come down to 50; the sixth expects 50 again, as zooming in stops
    // there. Both cameras must agree, or the icons would drift off the ground picture.
    for (float size : {250.f, 200.f, 150.f, 100.f, 50.f, 50.f}) {
        level.press(zoomIn);
        EXPECT_EQ(level.ground().orthographicSize(), size);
        EXPECT_EQ(level.icons().orthographicSize(), size);
    }
    // Nine presses climb from 50 to 500, and the other three must change nothing.
    for (int i = 0; i < 12; ++i) level.press(zoomOut);
    EXPECT_EQ(level.ground().orthographicSize(), 500);

    // Held, the map drags against the pointer.
    const Vec3 before = rig.position();
    // The press gets a step of its own before the move arrives. The pointer then goes 60 pixels to
    // the right with no vertical part, so the rig has to move towards smaller x while its z stays
    // put.
    level.input.post(InputEvent::pointer(InputEvent::Type::PointerDown, 1, {640, 360}));
    level.w.step();
    level.input.post(InputEvent::pointer(InputEvent::Type::PointerMove, 1, {700, 360}));
    level.w.step(2);
    EXPECT_LT(rig.position().x, before.x - 1);
    EXPECT_NEAR(rig.position().z, before.z, 1e-3f);
    level.input.post(InputEvent::pointer(InputEvent::Type::PointerUp, 1, {700, 360}));
    level.w.step(2);
    EXPECT_FALSE(GamePlayScript::dragBegin);

    level.press(level.in(level.legend(), "closeBtnPause"));
    EXPECT_EQ(rexo::Time::timeScale(), 1);
    EXPECT_FALSE(level.legend().activeSelf());
    EXPECT_EQ(level.ground().orthographicSize(), 80);
    EXPECT_EQ(level.icons().orthographicSize(), 80);
    EXPECT_EQ(level.ground().cullingMask(), hud.RefMiniMap2->cullingMask());
    EXPECT_EQ(hud.DinoArrow->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(rig.parent(), home);
    // The rig's parent is also the parent of the follow camera's target, so the minimap travels
    // with it again, 800 units above.
    EXPECT_EQ(home, hud.followDinoCam->Target->transform().parent());
    EXPECT_EQ(rig.localPosition(), Vec3(0, 800, 0));
}

TEST(MapMarkers, EveryOpponentShowsItsKindAndMissionKindsCarryTheRadar) {
    MapLevel level;
    int marked = 0, radars = 0;
    for (game::CheckMapobject* check : level.w->findObjectsOfType<game::CheckMapobject>()) {
        ++marked;
        ASSERT_TRUE(check->Iconobj);
        auto* icon = check->Iconobj->getComponent<game::MapIcon>();
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->sprite);
    }
    for (game::RadarHandler* r : level.w->findObjectsOfType<game::RadarHandler>()) {
        ++radars;
        EXPECT_TRUE(r->NeedRadarIcon && r->Kind && r->ArrowSprite());
    }
    // These lower bounds keep the loops above from passing on an empty scene.
    EXPECT_GT(marked, 20);
    EXPECT_GT(radars, 10);
    level.w.step();
    int shown = 0;
    for (game::MapIconLayer* layer : level.w->findObjectsOfType<game::MapIconLayer>())
        shown += layer->shown();
    EXPECT_GT(shown, 10);  // the minimap's layer (the large map's is hidden)
}

TEST(CameraViews, EachPressMovesTheCameraToTheNextPositionAndThreeBringTheFollowCameraBack) {
    MapLevel level(1);
    auto& views = *level.hud().camScript;
    auto* follow = game::CameraSmoothFollowWithRotation::Instance.get();
    auto* aim = views.Target->getComponent<game::CameraBehaviour>();
    const auto& places = game::Dino_Obj::mee->CamPos;
    rexo::Transform& cam = views.Target->transform();
    // The counter starts at 0 and wraps after 2, so three presses give 1, 2 and 0.
    for (int view : {1, 2, 0}) {
        level.press(*GameObject::find("cameraBtn"));
        EXPECT_EQ(views.CamCount, view);
        // Off right after the press even on the way back to view 0, since the follow script and
        // the tween would both move the camera.
        EXPECT_FALSE(follow->enabled());
        level.w.step();
        // Waits for the glide to end, at most 120 steps, before the position is compared.
        for (int i = 0; i < 120 && rexo::tween::isTweening(*views.Target); ++i) level.w.step();
        EXPECT_LT(Vec3::distance(cam.position(), places[view]->transform().position()), 0.01f) << view;
        // The two scripts take turns: following belongs to view 0, CameraBehaviour to the two
        // fixed places.
        EXPECT_EQ(follow->enabled(), view == 0);
        EXPECT_EQ(aim->enabled(), view != 0);
    }
}
