#include "game/scenes/DinoBodies.h"

#include <algorithm>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/art/Dinosaurs.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"
#include "game/common/CityTags.h"
#include "game/common/Layers.h"
#include "game/data/DinoCatalogue.h"
#include "game/scenes/SceneObjects.h"

namespace game {
namespace {

using rexo::GameObject;
using rexo::Quat;
using rexo::Vec3;

constexpr float kBodyMass = 500;  // a jump impulse of 3000 lifts it at 6 units a second
// Steering targets of the projectiles: ahead of the body, low, so that the shots come down on the army from
// about half this distance on.
constexpr float kAimDistance = 80;
constexpr float kAimHeight = 0.8f;
constexpr float kMuzzle = 1.4f;  // cannon barrels point along their own -z
constexpr float kShowroomHeight = 6.5f;

// The model faces +z; the body walks along +x: a model point (x, y, z) is the body point (z, y, -x).
Vec3 toBody(Vec3 m) {
    return {m.z, m.y, -m.x};
}

void clips(GameObject& body, const art::DinoPlan& plan, const char* start) {
    art::DinoClips c = art::DinoClipsOf(plan);
    auto& player = body.addComponent<rexo::ClipPlayer>();
    player.addClip("IdleNew", c.idle);
    player.addClip("WalkNew", c.walk);
    player.addClip("RunNew", c.run);
    player.addClip("Bite", c.bite);
    player.addClip("Die", c.death);
    player.setDefaultState(start);
}

GameObject& cannon(rexo::World& w, rexo::Transform& body, Vec3 at, float roll, int k) {
    static const char* names[] = {"Cannon1", "Cannon2", "Cannon3"};
    GameObject& c = ObjectAt(w, names[k], &body, at, kLayerPlayer);
    c.transform().setLocalEulerAngles({0, 270, roll});
    c.addComponent<rexo::MeshRenderer>(art::CachedMesh("dino.cannon", [] {
        rexo::meshkit::Builder b;
        b.add(rexo::meshkit::roundedBox({0.6f, 0.5f, 0.9f}, 0.12f, palette::kDarkMetal, 1));
        b.add(rexo::meshkit::cylinder(0.14f, 1.3f, palette::kBlack, 8), {0, 0.05f, -0.8f},
              Quat::euler(90, 0, 0));
        b.add(rexo::meshkit::cylinder(0.2f, 0.2f, palette::kOrange, 8), {0, 0.05f, -1.35f},
              Quat::euler(90, 0, 0));
        return b.build();
    }));
    return c;
}

}  // namespace

DinoBody BuildPlayerBody(rexo::World& w, rexo::Transform& parent, int index) {
    const DinoDefinition& def = DinoCatalogue::Get().dino(index);
    const art::DinoPlan& plan = ShowroomPlan(index);
    art::DinoAnchors a = art::DinoAnchorsOf(plan);
    DinoBody d;
    d.index = index;
    d.dinoMainHealth = def.health;
    d.makeDamage = def.damage;

    GameObject& body = w.createObject("Dino", &parent, false);
    body.setTag(kTagDinoBody);
    body.setLayer(kLayerPlayer);
    auto& rb = body.addComponent<rexo::Rigidbody>();
    rb.setMass(kBodyMass);
    rb.setConstraints(rexo::kFreezeRotation);
    float top = a.backTop.y;
    AddBox(body, {a.torsoSize.z, top, a.torsoSize.x}, {0, top * 0.5f, 0});
    d.body = &body;

    GameObject& model = ObjectAt(w, "Model", &body.transform(), {}, kLayerPlayer);
    model.transform().setLocalEulerAngles({0, 90, 0});
    art::DinoRig(plan).build(model, true);
    d.model = &model;
    clips(body, plan, "IdleNew");

    // Head and tail: further colliders of the body, where they stand at rest (sizes swap x and z like
    // points).
    GameObject& head = ObjectAt(w, "HeadCollider", &body.transform(), toBody(a.head), kLayerPlayer);
    AddBox(head, {a.headSize.z, a.headSize.y, a.headSize.x}, {});
    GameObject& tail = ObjectAt(w, "TailCollider", &body.transform(), toBody(a.tailCenter), kLayerPlayer);
    AddBox(tail, {a.tailSize.z * 0.8f, a.tailSize.y, a.tailSize.x}, {});
    d.extraColliders = {&head, &tail};

    d.targetPoint = &ObjectAt(w, "TargetPoint", &body.transform(), toBody(a.chest), kLayerPlayer);
    // Behind and above, high behind, and beside the head.
    float length = a.boundsMax.z - a.boundsMin.z, height = a.boundsMax.y;
    const Vec3 places[3] = {{-(length * 0.6f + 8), height + 4, 0},
                            {-(length + 14), height + 14, 0},
                            {a.head.z * 0.5f, height + 1.5f, -(a.torsoSize.x + 9)}};
    const Vec3 looks[3] = {{length * 0.4f, height * 0.6f, 0}, {10, 0, 0}, {a.head.z + 12, height * 0.5f, 0}};
    static const char* camNames[] = {"CamPos1", "CamPos2", "CamPos3"};
    for (int k = 0; k < 3; ++k) {
        GameObject& cam = ObjectAt(w, camNames[k], &body.transform(), places[k], kLayerPlayer);
        cam.transform().setLocalRotation(Quat::lookRotation(looks[k] - places[k]));
        d.camPos[static_cast<size_t>(k)] = &cam;
    }
    static const char* shootNames[] = {"ShootPoint1", "ShootPoint2", "ShootPoint3"};
    for (int k = 0; k < 3; ++k) {
        GameObject& c =
            cannon(w, body.transform(), toBody(a.cannons[static_cast<size_t>(k)]), k == 1 ? 0 : 180, k);
        GameObject& shoot = ObjectAt(w, shootNames[k], &c.transform(), {0, 0.05f, -kMuzzle}, kLayerPlayer);
        GameObject& flash = ObjectAt(w, "FireEffect", &shoot.transform(), {}, kLayerPlayer);
        flash.addComponent<rexo::ParticleSystem>(art::EffectSettings(art::Effect::MuzzleFlash));
        GameObject& aim = ObjectAt(w, "AimPoint", &body.transform(),
                                   {kAimDistance, kAimHeight, (k - 1) * 3.0f}, kLayerPlayer);
        d.myCannon[static_cast<size_t>(k)] = &c;
        d.shootPoints[static_cast<size_t>(k)] = {&shoot, &flash, &aim};
    }
    return d;
}

const art::DinoPlan& ShowroomPlan(int index) {
    return art::DinoPlanByKey(DinoCatalogue::Get().dino(index).body);
}

ObjectRef BuildShowroomDino(rexo::World& w, rexo::Transform& parent, int index) {
    GameObject& root = w.createObject("ShowDino_" + std::to_string(index), &parent, false);
    root.setLayer(kLayerShowroom);
    const art::DinoPlan& plan = ShowroomPlan(index);
    // Shown near one height, so that the small ones fill the stage and the tall ones fit the camera; the
    // clamp keeps some of the difference in size.
    float height = art::DinoAnchorsOf(plan).boundsMax.y;
    root.transform().setLocalScale(Vec3::one() * std::clamp(kShowroomHeight / height, 0.6f, 1.5f));
    art::DinoRig(plan).build(root, true);
    clips(root, plan, "IdleNew");
    return &root;
}

}  // namespace game
