#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "game/level/dino_fixture.h"

using rexo::Vec3;

namespace {
float yaw(rexo::Transform& t) {
    return rexo::mathf::deltaAngle(0, t.eulerAngles().y);
}
}  // namespace

TEST(DinoController, CreationPicksTheSelectedBodyAndStartsItsStats) {
    DinoLevel level(6);
    level.body->DinoMainHealth = 240;
    level.w.step();
    EXPECT_EQ(game::DinoController::myScript.get(), level.controller);
    EXPECT_EQ(level.controller->DinoCount, 6);
    EXPECT_EQ(level.controller->MainDino_player.get(), level.body);
    EXPECT_TRUE(level.body->gameObject().activeSelf());
    EXPECT_FALSE(level.controller->MyDino[0]->activeSelf());
    EXPECT_EQ(level.controller->Dinohealthpercnet, 100);
    EXPECT_EQ(game::Dino_Obj::mee.get(), level.body);
    EXPECT_EQ(level.body->DinoHealth, 240);
    EXPECT_EQ(level.controller->MoveSpeed, 10);
}

// The body walks along its right axis; with the player root turned by 90 degrees that is world -z.
TEST(DinoController, StickMovesAtTheWalkRunAndBackSpeeds) {
    const struct {
        int dino;
        float vertical;
        float speed;  // units per second along the body's right axis
        bool forward;
        const char* state;
    } cases[] = {
        {0, 0.5f, 9, true, "WalkNew"},    {0, 1.0f, 15, false, "RunNew"},
        {3, 1.0f, 15, false, ""},  // index 3 keeps its walking animation while running
        {0, -0.5f, -5, false, "WalkNew"}, {0, 0.7f, 0, false, ""},  // exactly 0.7 neither walks nor runs
    };
    for (const auto& c : cases) {
        DinoLevel level(c.dino);
        level.mover().setEulerAngles({0, 90, 0});
        level.stick(c.vertical, 0);
        level.w.step();
        const Vec3 start = level.mover().position();
        level.w.runFor(1.0f);
        const Vec3 moved = level.mover().position() - start;
        EXPECT_NEAR(moved.z, -c.speed, 0.01f) << "V " << c.vertical;
        EXPECT_NEAR(moved.x, 0, 1e-3f);
        EXPECT_EQ(level.controller->IsForward, c.forward) << "V " << c.vertical;
        EXPECT_EQ(level.anim->currentState(), c.state) << "V " << c.vertical;
    }
}

// W is the Up arrow's twin: both walk and run in the same frame and enter forward mode.
TEST(DinoController, UpArrowAndWWalkAndRunInTheSameFrame) {
    for (rexo::Key key : {rexo::Key::Up, rexo::Key::W}) {
        DinoLevel level;
        level.input.post(rexo::InputEvent::keyDown(key));
        level.w.step();
        const Vec3 start = level.mover().position();
        level.w.runFor(1.0f);
        EXPECT_NEAR(level.mover().position().x - start.x, 9 + 15, 0.01f) << static_cast<int>(key);
        EXPECT_TRUE(level.controller->IsForward);
        EXPECT_EQ(level.anim->currentState(), "RunNew");
    }
}

TEST(DinoController, ForwardModeTurnsAndRunsOnSidewaysInput) {
    DinoLevel level;
    level.stick(0.5f, 0);  // walking stores Forward_speed 0.5 and enters forward mode
    level.w.step(2);
    level.stick(0, -0.4f);
    level.w.step();
    const Vec3 start = level.mover().position();
    const float startYaw = yaw(level.mover());
    level.w.runFor(1.0f);
    EXPECT_TRUE(level.controller->IsForward);
    EXPECT_FLOAT_EQ(level.controller->RotateSpeed, -24);
    EXPECT_NEAR(yaw(level.mover()) - startYaw, -24, 0.01f);
    // Running at 0.5 x 1.5 x 10 = 7.5 units per second along the turning heading.
    EXPECT_NEAR((level.mover().position() - start).length(), 7.5f, 0.1f);
    EXPECT_EQ(level.anim->currentState(), "RunNew");
}

TEST(DinoController, OutOfForwardModeTurnsOnTheSpot) {
    DinoLevel level;
    level.stick(0, 0.2f);
    level.w.step();
    const Vec3 start = level.mover().position();
    level.w.runFor(1.0f);
    EXPECT_NEAR(yaw(level.mover()), 12, 0.3f);
    EXPECT_EQ(level.mover().position(), start);
}

// A pad's stick (or button) held counts as input held: the dinosaur walks in its walking pose.
TEST(DinoController, AGamepadStickHeldKeepsTheWalkingPose) {
    DinoLevel level;
    level.input.post(rexo::InputEvent::gamepadAxis(rexo::GamepadAxis::LeftY, 0.5f));
    level.w.step(2);
    EXPECT_EQ(level.anim->currentState(), "WalkNew");
    EXPECT_GT(level.mover().position().x, 0);
    level.input.post(rexo::InputEvent::gamepadAxis(rexo::GamepadAxis::LeftY, 0));
    level.w.step(2);
    EXPECT_EQ(level.anim->currentState(), "IdleNew");
}

TEST(DinoController, NoInputHeldFadesToIdle) {
    DinoLevel level;
    level.input.post(rexo::InputEvent::axis("Vertical", 0.5f));  // a scripted stick, no finger held
    level.w.step(2);
    EXPECT_EQ(level.anim->currentState(), "IdleNew");
    EXPECT_GT(level.mover().position().x, 0);  // it still walks
}

TEST(DinoController, NothingMovesWhileTheLevelIsFailed) {
    DinoLevel level;
    level.stick(1, 0.5f);
    level.w.step();
    level.timer->Is_LevelFail = true;
    const Vec3 start = level.mover().position();
    level.w.runFor(0.5f);
    EXPECT_EQ(level.mover().position(), start);
}

namespace {
void addBody(rexo::GameObject& dino) {
    auto& body = dino.addComponent<rexo::Rigidbody>();
    body.setUseGravity(false);
    body.setMass(1000);
    dino.addComponent<rexo::BoxCollider>();
}
}  // namespace

TEST(DinoController, ASecondJumpWithinOneSecondDoesNothing) {
    DinoLevel level(0, addBody);
    auto* rb = level.body->getComponent<rexo::Rigidbody>();
    level.w.step();
    level.controller->JumpFromButton();
    level.w.step(3);                          // the jump frame, then at least one physics step
    EXPECT_NEAR(rb->velocity().y, 3, 0.01f);  // 3000 / 1000
    level.w.runFor(0.5f);
    level.controller->JumpFromButton();
    level.w.step(3);  // the jump frame, then at least one physics step
    EXPECT_NEAR(rb->velocity().y, 3, 0.01f);
    level.w.runFor(0.6f);
    EXPECT_FALSE(level.controller->Is_Jump);
    level.input.post(rexo::InputEvent::keyDown(rexo::Key::Space));
    level.w.step(3);  // the jump frame, then at least one physics step
    EXPECT_NEAR(rb->velocity().y, 6, 0.01f);
    EXPECT_TRUE(level.controller->Is_Jump);
}

// The "Jump" virtual button jumps, the same as the level's jump control.
TEST(DinoController, JumpButtonJumps) {
    DinoLevel level(0, addBody);
    auto* rb = level.body->getComponent<rexo::Rigidbody>();
    level.w.step();
    level.input.post(rexo::InputEvent::button("Jump", true));
    level.w.step(3);  // the jump frame, then at least one physics step
    EXPECT_TRUE(level.controller->Is_Jump);
    EXPECT_NEAR(rb->velocity().y, 3, 0.01f);
}

TEST(DinoController, TouchingAStaticWallGivesItABody) {
    const struct {
        const char* tag;
        bool getsBody;
    } cases[] = {{"Wall", true}, {"Untagged", false}};
    for (const auto& c : cases) {
        DinoLevel level(0, addBody);
        rexo::GameObject& wall = level.w.make("wall");
        wall.setTag(c.tag);
        wall.addComponent<rexo::BoxCollider>();
        wall.transform().setPosition({0.9f, 0, 0});
        level.w.step(3);
        EXPECT_EQ(wall.getComponent<rexo::Rigidbody>() != nullptr, c.getsBody) << c.tag;
    }
}

TEST(DinoController, DamagePastZeroFailsTheLevelAndLaterDamageLeavesHealth) {
    DinoLevel level;
    level.w.step();
    level.body->DinoHealth = 20;
    level.healthBar->setFillAmount(0.2f);
    level.controller->ApplyDamagetoDino(30);
    EXPECT_FLOAT_EQ(level.body->DinoHealth, -10);
    EXPECT_FLOAT_EQ(level.healthBar->fillAmount(), 0);  // the bar shows -0.1 as empty
    EXPECT_TRUE(level.timer->Is_LevelFail);
    EXPECT_TRUE(level.playArea->_isHeathEffected);
    EXPECT_TRUE(level.failPopUp->activeSelf());
    level.controller->ApplyDamagetoDino(5);
    EXPECT_FLOAT_EQ(level.body->DinoHealth, -10);
}

TEST(DinoController, ReviveAddsFiftyUpToFullHealth) {
    const struct { float health, revived, fill; } cases[] = {{-10, 40, 0.4f}, {80, 100, 1.0f}};
    for (const auto& c : cases) {
        DinoLevel level;
        level.w.step();
        level.body->DinoHealth = c.health;
        level.timer->Is_LevelFail = true;
        level.failPopUp->setActive(true);
        level.controller->Call_VideoSuccessEvent();
        EXPECT_FLOAT_EQ(level.body->DinoHealth, c.revived);
        EXPECT_FLOAT_EQ(level.healthBar->fillAmount(), c.fill);
        EXPECT_FALSE(level.timer->Is_LevelFail);
        EXPECT_FALSE(level.failPopUp->activeSelf());
    }
}
