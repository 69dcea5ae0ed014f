#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "game/SceneRegistry.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "game/common/Layers.h"
#include "game/level/DinoController.h"
#include "game/menu/DirectLevelStart.h"
#include "support/test_world.h"

using game::CameraSmoothFollowWithRotation;
using rexo::InputEvent;
using rexo::Key;

// The dinosaur walks down a street of houses, turns into them and back: the camera never stands inside a
// house or a tree, and its pull-in neither jumps nor shakes.
TEST(CameraInTheStreet, NeverStartsInsideACollider) {
    rexo::testing::TestWorld w;
    rexo::Input& input = w->subsystem<rexo::Input>();
    w->subsystem<rexo::Screen>().setSize(1280, 720);
    input.setSurfaceSize(1280, 720);
    game::RegisterScenes(*w);
    w->scenes().loadNow(0);
    game::DirectLevelStart::SelectDino(0);
    game::DirectLevelStart::StartLevel(1);
    for (int i = 0; i < 600 && w->scenes().activeName() != "Ingame_BK"; ++i) w.step();
    w.runFor(0.5f);
    ASSERT_TRUE(CameraSmoothFollowWithRotation::Instance);
    rexo::Transform& cam = CameraSmoothFollowWithRotation::Instance->transform();
    auto& physics = w->subsystem<rexo::PhysicsWorld>();
    // What the eye sees (the city's edge walls are invisible).
    const uint32_t solid = rexo::layerBit(game::kLayerHouses) | rexo::layerBit(game::kLayerTrees);

    // Back to a tall house on its +x side, facing away from it: the follow would put the camera in it.
    rexo::GameObject* house = nullptr;
    float best = 0;
    for (rexo::BoxCollider* box : w->findObjectsOfType<rexo::BoxCollider>()) {
        rexo::GameObject& go = box->gameObject();
        if (go.layer() != game::kLayerHouses || box->size().x < 10 || box->size().y < best) continue;
        if (std::fabs(std::remainder(go.transform().eulerAngles().y, 90.0f)) > 1) continue;
        best = box->size().y;
        house = &go;
    }
    ASSERT_TRUE(house);
    rexo::BoxCollider& box = *house->getComponent<rexo::BoxCollider>();
    const bool turned = std::fabs(std::remainder(house->transform().eulerAngles().y, 180.0f)) > 45;
    const float halfX = (turned ? box.size().z : box.size().x) * 0.5f;
    rexo::Transform& dino = game::DinoController::myScript->transform();
    dino.setPosition(house->transform().position() + rexo::Vec3(halfX + 5, 0, 0));
    dino.setEulerAngles({0, 0, 0});  // the body walks along the controller's +x, away from the house
    w.step();

    const struct {
        std::vector<Key> keys;
        float seconds;
    } legs[] = {{{}, 2}, {{Key::Left}, 1.5f}, {{Key::Up}, 1.5f}, {{Key::Right}, 3}, {{Key::Up}, 1.5f}};
    int inside = 0, frames = 0;
    float lastReach = -1, lastChange = 0, biggestJump = 0;
    int shakes = 0;
    double lastStep = -1;
    for (const auto& leg : legs) {
        for (Key k : leg.keys) input.post(InputEvent::keyDown(k));
        for (float t = 0; t < leg.seconds; t += rexo::testing::TestWorld::kFrame) {
            w.step();
            ++frames;
            if (physics.checkSphere(cam.position(), 0.25f, solid)) ++inside;
            // The pull-in, step by step of the physics (where the camera moves).
            if (w->clock().fixedTime() == lastStep) continue;
            lastStep = w->clock().fixedTime();
            const float reach = CameraSmoothFollowWithRotation::Instance->Reach();
            if (lastReach >= 0) {
                const float change = reach - lastReach;
                biggestJump = std::max(biggestJump, std::fabs(change));
                // In and out again from one step to the next is a shake.
                if (std::fabs(change) > 0.05f && std::fabs(lastChange) > 0.05f && change * lastChange < 0)
                    ++shakes;
                lastChange = change;
            }
            lastReach = reach;
        }
        for (Key k : leg.keys) input.post(InputEvent::keyUp(k));
    }
    EXPECT_EQ(inside, 0) << "of " << frames << " frames";
    // Smoothly: the camera's reach from the dinosaur neither jumps nor shakes.
    EXPECT_LT(biggestJump, 2.5f);
    EXPECT_EQ(shakes, 0);
}
