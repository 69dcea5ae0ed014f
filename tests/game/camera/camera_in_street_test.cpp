#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "game/SceneRegistry.h"
#include "game/camera/BodyClearance.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "game/camera/SightLineFade.h"
#include "game/camera/TreeCrown.h"
#include "game/common/Layers.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/menu/DirectLevelStart.h"
#include "support/test_world.h"

using game::CameraSmoothFollowWithRotation;
using rexo::InputEvent;
using rexo::Key;

namespace {

// Level 1 started with the given dinosaur, the follow camera released.
void StartLevelOne(rexo::testing::TestWorld& w, int dino = 0) {
    w->subsystem<rexo::Screen>().setSize(1280, 720);
    w->subsystem<rexo::Input>().setSurfaceSize(1280, 720);
    game::RegisterScenes(*w);
    w->scenes().loadNow(0);
    game::DirectLevelStart::SelectDino(dino);
    game::DirectLevelStart::StartLevel(1);
    for (int i = 0; i < 600 && w->scenes().activeName() != "Ingame_BK"; ++i) w.step();
    w.runFor(0.5f);
}

// Level 1 started, its follow camera settled behind the standing dinosaur.
const CameraSmoothFollowWithRotation* StartWithTheCameraSettled(rexo::testing::TestWorld& w) {
    StartLevelOne(w);
    w.runFor(1.5f);
    return CameraSmoothFollowWithRotation::Instance.get();
}

}  // namespace

// The dinosaur walks down a street of houses, turns into them and back: the camera never stands inside a
// house or a tree, and its pull-in neither jumps nor shakes.
TEST(CameraInTheStreet, NeverStartsInsideACollider) {
    rexo::testing::TestWorld w;
    rexo::Input& input = w->subsystem<rexo::Input>();
    StartLevelOne(w);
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

// A big tree is set down between the standing dinosaur and the camera: its crown fades out over a few
// frames while the camera keeps its distance (leaves do not pull it in), no other crown fades, a sight line
// along the crown's edge keeps it faded, and it comes back whole once the tree stands clear.
TEST(CameraInTheStreet, SeesTheDinosaurThroughATreeCrownInTheWay) {
    using game::SightLineFade;
    rexo::testing::TestWorld w;
    const CameraSmoothFollowWithRotation* settled = StartWithTheCameraSettled(w);
    ASSERT_TRUE(settled);
    const CameraSmoothFollowWithRotation& follow = *settled;
    const rexo::Vec3 eye = follow.transform().position(), seen = follow._tFreeHandView->position();
    const float reach = follow.Reach();

    const std::vector<game::TreeCrown*>& crowns = w->subsystem<game::TreeCrowns>().live().items();
    game::TreeCrown* crown = nullptr;
    for (game::TreeCrown* c : crowns)
        if (c->transform().parent()->gameObject().compareTag("Tree_Big")) crown = c;
    ASSERT_TRUE(crown);
    rexo::Transform& tree = *crown->transform().parent();
    const rexo::Vec3 home = tree.position();
    // Seven units behind the dinosaur, where the sight line runs through the leaves above the trunk.
    rexo::Vec3 back = eye - seen;
    back.y = 0;
    const rexo::Vec3 spot = rexo::Vec3(seen.x, home.y, seen.z) + back.normalized() * 7;
    auto shown = [&] { return crown->Shown(); };
    auto othersFaded = [&] {
        return std::count_if(crowns.begin(), crowns.end(),
                             [&](auto* c) { return c != crown && c->Shown() < 1; });
    };

    tree.setPosition(spot);
    w.step();
    EXPECT_LT(shown(), 1) << "it starts to fade at once";
    EXPECT_GT(shown(), 1 - SightLineFade::FadeDepth) << "and does not pop";
    w.runFor(SightLineFade::FadeSeconds + 0.1f);
    EXPECT_NEAR(shown(), 1 - SightLineFade::FadeDepth, 1e-4f);
    EXPECT_EQ(othersFaded(), 0);
    EXPECT_GT(follow.Reach(), reach - 0.05f) << "the camera stays out";

    // Sideways to where the sight line passes just outside the crown: it stays faded.
    const rexo::Vec3 side = rexo::Vec3(-back.z, 0, back.x).normalized();
    rexo::Vec3 centre, half;
    ASSERT_TRUE(crown->Bounds(centre, half));
    float edge = 0;
    while (SightLineFade::Crosses(eye, seen, centre + side * edge, half, SightLineFade::SightRadius))
        edge += 0.05f;
    ASSERT_TRUE(SightLineFade::Crosses(eye, seen, centre + side * (edge + 0.2f), half,
                                       SightLineFade::SightRadius + SightLineFade::LeaveMargin));
    tree.setPosition(spot + side * (edge + 0.2f));
    w.runFor(0.5f);
    EXPECT_NEAR(shown(), 1 - SightLineFade::FadeDepth, 1e-4f) << "no flicker along the edge";

    tree.setPosition(home);
    w.step();
    EXPECT_LT(shown(), 1) << "it comes back gradually";
    w.runFor(SightLineFade::FadeSeconds + 0.1f);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(othersFaded(), 0);
}

// Trees leave the city and come back while others stand in the way: each crown on the sight line fades by
// its own state, and only that one.
TEST(CameraInTheStreet, CrownsFadeByTheirOwnStateAsTreesLeaveAndReturn) {
    using game::SightLineFade;
    rexo::testing::TestWorld w;
    const CameraSmoothFollowWithRotation* settled = StartWithTheCameraSettled(w);
    ASSERT_TRUE(settled);
    const CameraSmoothFollowWithRotation& follow = *settled;
    const rexo::Vec3 mid = (follow.transform().position() + follow._tFreeHandView->position()) * 0.5f;
    std::vector<game::CrownSight>& sights = w->subsystem<game::TreeCrowns>().sights();
    ASSERT_GE(sights.size(), 3u);
    game::TreeCrown& first = *sights.front().crown;
    game::TreeCrown& last = *sights.back().crown;
    rexo::Transform& firstTree = *first.transform().parent();
    rexo::Transform& lastTree = *last.transform().parent();
    auto putOnTheLine = [&](game::TreeCrown& crown, rexo::Transform& tree) {
        rexo::Vec3 centre, half;
        ASSERT_TRUE(crown.Bounds(centre, half));
        tree.setPosition(tree.position() + (mid - centre));
    };
    auto faded = [&] {
        return std::count_if(sights.begin(), sights.end(), [](auto& s) { return s.crown->Shown() < 1; });
    };

    firstTree.gameObject().setActive(false);
    putOnTheLine(last, lastTree);
    w.runFor(SightLineFade::FadeSeconds + 0.1f);
    EXPECT_NEAR(last.Shown(), 1 - SightLineFade::FadeDepth, 1e-4f);
    EXPECT_EQ(faded(), 1);

    firstTree.gameObject().setActive(true);
    lastTree.setPosition(lastTree.position() + rexo::Vec3(0, 60, 0));
    putOnTheLine(first, firstTree);
    w.runFor(SightLineFade::FadeSeconds + 0.1f);
    EXPECT_EQ(last.Shown(), 1);
    EXPECT_NEAR(first.Shown(), 1 - SightLineFade::FadeDepth, 1e-4f);
    EXPECT_EQ(faded(), 1);
}

// The smallest and the largest dinosaur walk north up the first street, through the house they smash, the
// pieces it leaves and the statue in the park that holds the largest back: every frame the camera stands out
// of the body, behind it and near enough to see it, and the controller stays with the body.
TEST(CameraInTheStreet, KeepsOutOfTheDinosaurAndBehindIt) {
    for (int dino : {0, 14}) {
        SCOPED_TRACE("dinosaur " + std::to_string(dino));
        rexo::testing::TestWorld w;
        StartLevelOne(w, dino);
        ASSERT_TRUE(CameraSmoothFollowWithRotation::Instance && game::Dino_Obj::mee);
        const rexo::Transform& cam = CameraSmoothFollowWithRotation::Instance->transform();
        const rexo::Transform& body = game::Dino_Obj::mee->transform();
        const game::BodyBox rest = game::BodyBox::Of(body);
        ASSERT_GT(rest.half.x, 1) << "the body shows its meshes";

        w->subsystem<rexo::Input>().post(InputEvent::keyDown(Key::Up));
        int inside = 0, lost = 0, leftBehind = 0, frames = 0;
        for (float t = 0; t < 8; t += rexo::testing::TestWorld::kFrame, ++frames) {
            w.step();
            const game::BodyBox box = game::BodyBox::Of(body);
            const rexo::Vec3 p = body.inverseTransformPoint(cam.position()) - box.centre;
            if (std::fabs(p.x) < box.half.x && std::fabs(p.y) < box.half.y && std::fabs(p.z) < box.half.z)
                ++inside;
            const rexo::Vec3 toBody = body.transformPoint(box.centre) - cam.position();
            if (rexo::Vec3::dot(cam.forward(), toBody) <= 0 || toBody.length() > 30) ++lost;
            // The controller (the camera anchor and the map arrow ride on it) stays with the body.
            rexo::Vec3 apart = body.position() - game::DinoController::myScript->transform().position();
            apart.y = 0;
            if (apart.length() > 0.5f) ++leftBehind;
        }
        EXPECT_EQ(inside, 0) << "of " << frames << " frames";
        EXPECT_EQ(lost, 0) << "of " << frames << " frames";
        EXPECT_EQ(leftBehind, 0) << "of " << frames << " frames";
    }
}

// A knocked piece comes to lie against the dinosaur's back, on the sight line: it does not pull the camera
// into the body, it fades out (its child meshes too) while it stands there, and comes back whole once it is
// gone from the line.
TEST(CameraInTheStreet, SeesThroughAKnockedPieceAgainstTheBody) {
    using game::SightLineFade;
    rexo::testing::TestWorld w;
    const CameraSmoothFollowWithRotation* settled = StartWithTheCameraSettled(w);
    ASSERT_TRUE(settled && game::Dino_Obj::mee);
    const CameraSmoothFollowWithRotation& follow = *settled;
    const rexo::Vec3 seen = follow._tFreeHandView->position();
    const rexo::Vec3 out = (follow.transform().position() - seen).normalized();
    const float body = game::BodyBox::Of(game::Dino_Obj::mee->transform())
                           .ClearAlong(seen, out, CameraSmoothFollowWithRotation::CameraRadius);
    ASSERT_GT(body, 3);

    rexo::GameObject& piece = w.make("Panel");
    piece.setLayer(game::kLayerKnocked);
    piece.addComponent<rexo::BoxCollider>().setSize(rexo::Vec3::one() * 0.5f);
    rexo::GameObject& face = w.make("Face", &piece.transform());
    auto& shown = face.addComponent<rexo::MeshRenderer>(nullptr);
    piece.transform().setPosition(seen + out * (body - 0.3f));
    w.runFor(SightLineFade::FadeSeconds + 0.1f);
    EXPECT_GT(follow.Reach(), body) << "the piece does not bring the camera into the body";
    EXPECT_NEAR(shown.fade(), 1 - SightLineFade::FadeDepth, 1e-4f);

    piece.transform().setPosition(seen + rexo::Vec3(0, 40, 0));
    w.step();
    EXPECT_GT(shown.fade(), 1 - SightLineFade::FadeDepth) << "it comes back gradually";
    EXPECT_LT(shown.fade(), 1);
    w.runFor(SightLineFade::FadeSeconds + 0.1f);
    EXPECT_EQ(shown.fade(), 1);
}
