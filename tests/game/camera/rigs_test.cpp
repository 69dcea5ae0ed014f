/*
 * Exercises the aiming, viewing, map and inspection cameras by posting input to a test world and
 * checking the transforms they move. A shared fixture builds a dinosaur with cannons and camera
 * places and publishes them through the LevelLink functions, from which the rigs can get the
 * level's objects. Its drag helper spreads a gesture over several frames, and the tests then read
 * the dinosaur's yaw and the cannons' pitch. LevelLink and the time scale outlive a single test,
 * so both have to be put back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/camera/Cam.h"
#include "game/camera/CamScript.h"
#include "game/camera/CameraBehaviour.h"
#include "game/camera/Controller.h"
#include "game/camera/FirstPersonCamera.h"
#include "game/camera/FlyCamera.h"
#include "game/camera/LevelLink.h"
#include "game/camera/MyFirstPersonCamera.h"
#include "game/camera/SmoothMouseLook.h"
#include "game/camera/SwipeHandler.h"
#include "game/camera/TouchTest.h"
#include "support/test_world.h"

using rexo::GameObject;
using rexo::InputEvent;
using rexo::Joystick;
using rexo::Vec2;
using rexo::Vec3;
using T = rexo::InputEvent::Type;

namespace {

// A dinosaur with three cannons and three camera positions, linked as the level links them.
struct Rigs {
    // Declared first because input and dino are initialised from it.
    rexo::testing::TestWorld w;
    rexo::Input& input = w->subsystem<rexo::Input>();
    GameObject& dino = w.make("dino");
    std::vector<rexo::Transform*> cannons, places;
    // Read through the LevelLink functions at each call, so a test can flip them midway without
    // linking again.
    bool zoomed = false, dragBegin = false;

    Rigs() {
        for (int i = 0; i < 3; ++i) {
            cannons.push_back(&w.make("cannon", &dino.transform()).transform());
            places.push_back(&w.make("place", &dino.transform()).transform());
            // Gives (0, 5, -10), (0, 6, -15) and (0, 7, -20): distinct places, so a rig's position
            // tells which view it is in.
            places.back()->setLocalPosition({0, 5.0f + i, -10.0f - 5 * i});
        }
        // The functions capture this fixture by address, so they are valid only while it lives at
        // the same place.
        game::LevelLink::dinoController = [this] { return &dino.transform(); };
        game::LevelLink::cannons = [this] { return cannons; };
        game::LevelLink::camPositions = [this] { return places; };
        game::LevelLink::zoomed = [this] { return zoomed; };
        game::LevelLink::dragBegin = [this] { return dragBegin; };
    }
    ~Rigs() {
        // LevelLink outlives the fixture and would otherwise keep functions pointing at a
        // destroyed object. This body runs before the members are destroyed, so the links are cut
        // while the world still exists.
        game::LevelLink::dinoController = nullptr;
        game::LevelLink::cannons = game::LevelLink::camPositions = nullptr;
        game::LevelLink::zoomed = game::LevelLink::dragBegin = nullptr;
    }
    // A pointer (a finger, or the mouse's held left button) pressed, moved in steps and released.
    void drag(int64_t source, Vec2 from, Vec2 to, int steps = 4) {
        // Press, moves and release each get a frame of their own, so a rig sees movement frame by
        // frame. From x = 600 to 700 in four steps the pointer visits 625, 650, 675 and 700.
        input.post(InputEvent::pointer(T::PointerDown, source, from));
        w.step();
        for (int i = 1; i <= steps; ++i) {
            input.post(InputEvent::pointer(T::PointerMove, source, from + (to - from) * (float(i) / steps)));
            w.step();
        }
        input.post(InputEvent::pointer(T::PointerUp, source, to));
        w.step();
    }
    float pitch(int cannon) const {
        const float x = cannons[static_cast<size_t>(cannon)]->localEulerAngles().x;
        // Euler angles come back as 0 to 360; an upward pitch of -7 reads as 353 and is turned
        // back into -7 for comparing with the limits.
        return x > 180 ? x - 360 : x;
    }
};

}  // namespace

TEST(CamScript, ViewsCycleAndThreePressesReturnTheRigToTheFirstPosition) {
    // Counters beyond the three views, here 3 and 7, continue at view 1, just as 0 does.
    const struct { int from, to; } next[] = {{0, 1}, {1, 2}, {2, 0}, {3, 1}, {7, 1}};
    for (const auto& c : next) EXPECT_EQ(game::CamScript::NextView(c.from), c.to) << c.from;

    Rigs r;
    GameObject& rig = r.w.make("rig");
    rig.transform().setPosition(r.places[0]->position());
    auto& views = r.w.make("button").addComponent<game::CamScript>();
    views.Target = &rig;
    for (int press = 1; press <= 3; ++press) {
        views.BtnClick();
        // The places are children of the dinosaur, so the goal shifts by 2 while the rig is on its
        // way. A rig heading for the place's position at the time of the press would end up 2
        // units off.
        r.dino.transform().translate({0, 0, 2}, rexo::Space::World);  // the dinosaur walks meanwhile
        r.w.runFor(1.05f);
        // Presses 1, 2 and 3 lead to places 1, 2 and 0.
        const int view = press % 3;
        EXPECT_LT(Vec3::distance(rig.transform().position(), r.places[view]->position()), 1e-3f) << press;
    }
    EXPECT_EQ(views.CamCount, 0);
}

TEST(FirstPersonCamera, TurnsOnlyWhileAStickIsHeldAndKeepsThePitchWithinItsRange) {
    Rigs r;
    auto& look = r.w.make("look").addComponent<game::FirstPersonCamera>();
    r.drag(2, {600, 300}, {700, 300});
    EXPECT_EQ(r.dino.transform().eulerAngles().y, 0);  // no stick held

    // This flag is what lets the rig turn: the same kind of drag just before it had no effect.
    r.w->subsystem<rexo::Sticks>().PointerMove = true;
    r.drag(3, {600, 300}, {650, 1300});  // far up: the cannons stop at -7
    EXPECT_FLOAT_EQ(look.rotationY, game::FirstPersonCamera::MinPitch);
    EXPECT_NEAR(r.pitch(0), -7, 1e-3f);
    EXPECT_GT(r.dino.transform().eulerAngles().y, 0);
    r.drag(4, {600, 1300}, {600, -2000});  // far down: 10 at most
    EXPECT_FLOAT_EQ(look.rotationY, game::FirstPersonCamera::MaxPitch);
    EXPECT_NEAR(r.pitch(2), 10, 1e-3f);
    // The cannons were created unrotated, so a yaw of 270 shows that the rig writes their heading
    // along with the pitch.
    EXPECT_NEAR(r.cannons[1]->localEulerAngles().y, 270, 1e-3f);
}

TEST(CameraBehaviour, OneFingerOnTheDraggedStickDoesNothing) {
    Rigs r;
    auto& look = r.w.make("look").addComponent<game::CameraBehaviour>();
    look.controller = &r.dino.addComponent<game::Controller>();
    // With a stick being dragged, a single finger counts as the one on the stick and must not aim
    // as well.
    r.w->subsystem<rexo::Sticks>().Isdraging = true;
    r.drag(1, {200, 200}, {400, 260});
    EXPECT_EQ(look.y, 0);
    EXPECT_EQ(r.dino.transform().eulerAngles().y, 0);
}

TEST(CameraBehaviour, AMouseDragTurnsTheRigAndThePitchStaysWithinItsLimits) {
    Rigs r;
    auto& look = r.w.make("look").addComponent<game::CameraBehaviour>();
    look.controller = &r.dino.addComponent<game::Controller>();
    // The 2000 pixels downwards go well past the pitch limit, so the result is the limit itself
    // and not a value that depends on sensitivity.
    r.drag(InputEvent::kMouse, {600, 300}, {800, -1700}, 10);
    EXPECT_GT(r.dino.transform().eulerAngles().y, 1);
    EXPECT_FLOAT_EQ(look.y, 20);  // dragging down raises the pitch up to 20
    EXPECT_NEAR(r.pitch(0), 20, 1e-3f);
    // x stays fixed, so only the pitch changes, across its whole range from 20 to -10. A different
    // cannon is read this time, since the cannons are meant to pitch together.
    r.drag(InputEvent::kMouse, {800, 300}, {800, 3300}, 10);
    EXPECT_FLOAT_EQ(look.y, -10);
    EXPECT_NEAR(r.pitch(1), -10, 1e-3f);
}

TEST(CameraBehaviour, TheGamepadsRightStickAims) {
    Rigs r;
    auto& look = r.w.make("look").addComponent<game::CameraBehaviour>();
    look.controller = &r.dino.addComponent<game::Controller>();
    r.input.post(InputEvent::gamepadAxis(rexo::GamepadAxis::RightX, 1));
    r.w.runFor(0.5f);
    EXPECT_GT(r.dino.transform().eulerAngles().y, 1);
    EXPECT_EQ(look.controller->CameraX, 1);
}

TEST(AimRigs, ClampAngleWrapsOnceThenClamps) {
    // The first two clamps add or take off one full turn at most: 730 becomes 370, which fits
    // within 400. The mouse look drops all full turns: 730 becomes 10 and -725 becomes -5. After
    // that the range applies, so 25 with a maximum of 20 gives 20.
    const struct {
        float angle, min, max, rigs, mouseLook;
    } cases[] = {
        {370, -30, 30, 10, 10},      {-370, -30, 30, -10, -10}, {730, -400, 400, 370, 10},
        {-725, -400, 400, -365, -5}, {15, -10, 20, 15, 15},     {25, -10, 20, 20, 20},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(game::CameraBehaviour::ClampAngle(c.angle, c.min, c.max), c.rigs) << c.angle;
        EXPECT_FLOAT_EQ(game::FlyCamera::ClampAngle(c.angle, c.min, c.max), c.rigs) << c.angle;
        EXPECT_FLOAT_EQ(game::SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.mouseLook) << c.angle;
    }
}

TEST(SwipeHandler, ZoomsInStepsOfFiftyWithinItsLimitsAndPansWhileAllowed) {
    Rigs r;
    GameObject& map = r.w.make("map");
    map.transform().setPosition({0, 800, 0});
    auto& big = map.addComponent<rexo::Camera>();
    auto& small = r.w.make("icons", &map.transform()).addComponent<rexo::Camera>();
    big.setOrthographicSize(300);
    small.setOrthographicSize(300);
    // Created inactive so that both cameras are assigned before the handler wakes up; activating
    // it first would start it without them.
    GameObject& page = r.w.make("page", nullptr, false);
    auto& swipe = page.addComponent<game::SwipeHandler>();
    swipe.bigMapView = &big;
    swipe.bigMap2View = &small;
    page.setActive(true);
    // The starting speed is 6 at size 300; the ratio of 0.03 checked below holds from the first
    // zoom press on, when size 250 gives 7.5.
    EXPECT_FLOAT_EQ(swipe.SwipeSpeed, 6);
    // Bare objects without any component: what tells the handler the direction is the name of the
    // button passed to it.
    GameObject& in = r.w.make("ZoomIn");
    GameObject& out = r.w.make("ZoomOut");
    // Sizes carry over from row to row: 300 to 250, four presses down to 50, held at 50, up to
    // 100, then twenty presses that stop at 500 and one more that changes nothing.
    const struct {
        GameObject* button;
        int presses;
        float size;
    } steps[] = {{&in, 1, 250}, {&in, 4, 50}, {&in, 1, 50}, {&out, 1, 100}, {&out, 20, 500}, {&out, 1, 500}};
    for (const auto& s : steps) {
        for (int i = 0; i < s.presses; ++i) swipe.ButtonClick(*s.button);
        EXPECT_EQ(big.orthographicSize(), s.size);
        EXPECT_EQ(small.orthographicSize(), s.size);
        EXPECT_FLOAT_EQ(swipe.SwipeSpeed, 0.03f * s.size);
    }
    r.drag(1, {600, 300}, {700, 300});
    EXPECT_EQ(map.transform().position(), Vec3(0, 800, 0));  // not allowed yet
    r.dragBegin = true;
    r.drag(1, {600, 300}, {700, 300});
    // The map camera moves against the finger. The size is 500 by now, so the speed is 15 and 100
    // pixels * 0.1 * 15 puts it at x = -150.
    EXPECT_NEAR(map.transform().position().x, -100 * 0.1f * swipe.SwipeSpeed, 1e-3f);
}

TEST(MyFirstPersonCamera, TheCameraStickTurnsThePivot) {
    Rigs r;
    GameObject& pivot = r.w.make("pivot");
    auto& look = r.w.make("look").addComponent<game::MyFirstPersonCamera>();
    look.OriginTransform = &pivot.transform();
    r.input.setVirtualAxis("CameraX", 1);
    r.w.runFor(1);
    // A full deflection turns 15 degrees per second; the tolerance leaves room for a frame more or
    // less.
    EXPECT_NEAR(pivot.transform().eulerAngles().y, 15, 0.5f);
}

TEST(SmoothMouseLook, StandsStillWhilePausedAndTurnsWithTheMouseWithinLimits) {
    Rigs r;
    GameObject& head = r.w.make("head");
    auto& look = head.addComponent<game::SmoothMouseLook>();
    EXPECT_EQ(game::SmoothMouseLook::mee.get(), &look);
    // Called before any movement, so the limit of 30 reached below is the one in force after this
    // call.
    look.ChangeMinMaxValues();
    r.w.step();
    // The time scale is global, so it has to return to 1 before the test goes on, or later tests
    // would run paused.
    rexo::Time::setTimeScale(0);
    r.input.post(InputEvent::mouseMove({900, 300}, {300, 0}));
    r.w.step();
    EXPECT_EQ(look.rotationX, 0);
    rexo::Time::setTimeScale(1);
    for (int i = 0; i < 5; ++i) {
        r.input.post(InputEvent::mouseMove({900, 300}, {300, 0}));
        r.w.step();
    }
    // Five moves of 300 pixels push far past the limit, which makes the exact value 30 independent
    // of smoothing.
    EXPECT_FLOAT_EQ(look.rotationX, 30);
    EXPECT_NEAR(head.transform().eulerAngles().z, 0, 1e-3f);
}

TEST(FollowRigs, CamEasesToItsOffsetAndSmooothCameraStandsOverCamLookAt) {
    rexo::testing::TestWorld w;
    GameObject& target = w.make("target");
    GameObject& follower = w.make("cam");
    follower.transform().setPosition({0, 10, -10});
    auto& cam = follower.addComponent<game::Cam>();
    cam.target = &target.transform();
    // This step lets the follower start while the target is still at the origin, so its offset is
    // (0, 10, -10). Moving the target earlier would give another offset.
    w.step();
    target.transform().setPosition({100, 0, 0});
    w.runFor(1);
    const float x = follower.transform().position().x;
    EXPECT_GT(x, 30);
    EXPECT_LT(x, 50);  // about half the way in a second

    // The camera component is given no reference to this object, so the name matters and the
    // object has to exist before the step.
    GameObject& look = w.make("CamLookAt");
    look.transform().setPosition({3, 9, 4});
    auto& over = w.make("over").addComponent<game::SmooothCamera>();
    w.step();
    // x and z match the looked-at object, while the height is 2 and not that object's 9.
    EXPECT_EQ(over.transform().position(), Vec3(3, 2, 4));
}

TEST(FlyCamera, F9FliesFromWhereTheCameraIsWithTheGameStillAndPutsItBack) {
    Rigs r;
    GameObject& cam = r.w.make("camera", &r.dino.transform());
    cam.transform().setLocalPosition({0, 5, -10});
    auto& follow = cam.addComponent<game::Controller>();  // any behaviour that must rest meanwhile
    auto& fly = cam.addComponent<game::FlyCamera>();
    fly.follow = &follow;
    // Flying starts switched off; the key component on the same object is what turns it on.
    fly.setEnabled(false);
    cam.addComponent<game::FlyCameraKey>();
    r.input.post(InputEvent::keyDown(rexo::Key::F9));
    r.w.step();
    // The release is needed for the later F9 to count as a new press.
    r.input.post(InputEvent::keyUp(rexo::Key::F9));
    EXPECT_TRUE(fly.enabled());
    EXPECT_FALSE(follow.enabled());
    EXPECT_EQ(rexo::Time::timeScale(), 0);
    r.input.post(InputEvent::keyDown(rexo::Key::W));
    r.w.runFor(0.5f);
    r.input.post(InputEvent::keyUp(rexo::Key::W));
    // The camera began at z = -10 and has to cover more than 10 units in half a second with the
    // time scale at 0, so the flight cannot depend on scaled time.
    EXPECT_GT(cam.transform().position().z, -10 + 10);
    r.input.post(InputEvent::keyDown(rexo::Key::F9));
    r.w.step();
    EXPECT_FALSE(fly.enabled());
    EXPECT_TRUE(follow.enabled());
    EXPECT_EQ(rexo::Time::timeScale(), 1);
    // Parent and local position are checked together: the right world position under another
    // parent would no longer follow the dinosaur.
    EXPECT_EQ(cam.transform().parent(), &r.dino.transform());
    EXPECT_EQ(cam.transform().localPosition(), Vec3(0, 5, -10));
}

TEST(InspectionHelpers, TheMarkerGoesToTheTouchedPointAndADragOnAnObjectTurnsIt) {
    Rigs r;
    GameObject& eye = r.w.make("eye");
    eye.setTag("MainCamera");
    eye.addComponent<rexo::Camera>();
    GameObject& crate = r.w.make("crate");
    crate.transform().setPosition({0, 0, 10});
    crate.addComponent<rexo::BoxCollider>();
    auto& said = r.w.make("text").addComponent<rexo::Text>();
    GameObject& marker = r.w.make("marker");
    auto& touch = r.w.make("touch").addComponent<game::TouchTest>();
    touch.Marker = &marker;
    touch.DebugText = &said;
    auto& spin = crate.addComponent<game::MouseDragFun>();
    // The press lies straight ahead of the eye at the origin and meets the near face of the crate,
    // half a unit before its centre at 10, hence 9.5. The same press also takes hold of the crate
    // for the turn below.
    r.input.post(InputEvent::pointer(T::PointerDown, 1, {640, 360}));
    r.w.step();
    EXPECT_NEAR(marker.transform().position().z, 9.5f, 0.01f);
    EXPECT_NE(said.text.find("marker at"), std::string::npos);
    // The pointer is still down, so this counts as one drag. Moving 40 pixels to the left turns
    // the crate by a positive angle.
    r.input.post(InputEvent::pointer(T::PointerMove, 1, {600, 360}));
    r.w.step();
    EXPECT_EQ(spin.DragCount, 1);
    EXPECT_NEAR(crate.transform().eulerAngles().y, 40 * game::MouseDragFun::DegreesPerPixel, 1e-3f);
}
