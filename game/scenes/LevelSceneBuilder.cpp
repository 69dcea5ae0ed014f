/*
 * Creates the objects of a city level in the given world and collects references to them in one
 * LevelScene, which the caller receives by value. BuildLevelScene runs the helpers in a fixed
 * order, and each fills its own fields of that struct. The order matters: the map camera hangs
 * from the pivot that the dinosaur step makes, and the interface needs the texture the map cameras
 * draw into. The hooks run last, when those parts are in place.
 */
#include "game/scenes/LevelSceneBuilder.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_builder.h"
#include "game/art/Effects.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"
#include "game/art/Sounds.h"
#include "game/city/CityLayout.h"
#include "game/common/CityTags.h"
#include "game/common/Layers.h"
#include "game/scenes/CityBuilder.h"
#include "game/scenes/DinoBodies.h"
#include "game/scenes/LevelInterface.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/SceneLook.h"
#include "game/scenes/SceneObjects.h"
#include "game/scenes/ServicePagesBuilder.h"

namespace game {
namespace {

using rexo::GameObject;
using rexo::Quat;
using rexo::Vec3;
using rexo::World;

constexpr int kMapSize = 512;
constexpr float kMapHeight = 800;
constexpr float kMiniMapSize = 80;

// Layers the map cameras draw: the city without its small things.
constexpr unsigned kMapWorld = rexo::layerBit(kLayerDefault) | rexo::layerBit(kLayerHouses) |
                               rexo::layerBit(kLayerTrees) | rexo::layerBit(kLayerVehicles) |
                               rexo::layerBit(kLayerKnocked);
// Of those, the ones that stay put (the ground camera keeps their picture) and the ones that move.
constexpr unsigned kMapStill =
    rexo::layerBit(kLayerDefault) | rexo::layerBit(kLayerHouses) | rexo::layerBit(kLayerTrees);
// Works out to the vehicle and knocked layers. A layer added to kMapWorld but not to kMapStill
// lands here and is drawn by the icon camera instead of being kept in the ground picture.
constexpr unsigned kMapMoving = kMapWorld & ~kMapStill;

// Must run before cameras(), which takes the parent of miniMapAnchor as the mount of the map
// camera. Except for the route line, the objects made here descend from the controller and move
// with it.
void dinosaur(World& w, LevelScene& s) {
    GameObject& ctrl = ObjectAt(w, "DinoController", nullptr, {}, kLayerPlayer);
    ctrl.setTag(kTagPlayer);
    s.dinoController = &ctrl;
    for (int i = 0; i < kDinoCount; ++i)
        s.bodies[static_cast<size_t>(i)] = BuildPlayerBody(w, ctrl.transform(), i);
    // The bodies walk along the controller's +x; the camera anchor looks that way.
    GameObject& anchor = ObjectAt(w, "FreeHandView", &ctrl.transform(), {0, 4, 0}, kLayerPlayer);
    anchor.transform().setLocalEulerAngles({0, 90, 0});
    s.freeHandView = &anchor;
    s.dinoOld = &ObjectAt(w, "Dino_OLD", &ctrl.transform(), {}, kLayerPlayer);
    // The minimap turns with the dinosaur with its walking direction (the controller's +x) up.
    GameObject& pivot = ObjectAt(w, "MiniMapPivot", &ctrl.transform(), {}, kLayerPlayer);
    pivot.transform().setLocalEulerAngles({0, 90, 0});
    s.miniMapAnchor = &ObjectAt(w, "MiniMapAnchor", &pivot.transform(), {}, kLayerPlayer);
    // On the minimap layer, which the main camera leaves out, so the arrow does not show in the
    // level view. At height 62 it stays far below the map camera at 800.
    GameObject& arrow = ObjectAt(w, "DinoArrow", &ctrl.transform(), {0, 62, 0}, kLayerMiniMap);
    arrow.transform().setLocalEulerAngles({0, 90, 0});
    arrow.addComponent<rexo::MeshRenderer>(art::CachedMesh("map.dinoarrow", [] {
        // An arrowhead in the xy plane with its tip at (0, 6) and a notch between the wings. The
        // turn by 90 about x lays it flat and sends the tip to +z; the object's own 90 about y
        // then points it along the controller's +x.
        rexo::MeshData m =
            rexo::meshkit::extrude({{0, 6}, {4.5f, -4}, {0, -1.5f}, {-4.5f, -4}}, 0.5f, palette::kUiCoin);
        rexo::MeshData out;
        out.append(m, rexo::Mat4::rotation(Quat::euler(90, 0, 0)));
        return out;
    }));
    s.dinoArrow = &arrow;
    GameObject& foot = ObjectAt(w, "Sound_FootStep", &ctrl.transform(), {}, kLayerPlayer);
    foot.addComponent<rexo::AudioSource>().setClip(game::soundClip(game::Sound::Stomp));
    s.footStep = &foot;
    GameObject& line = ObjectAt(w, "RouteLine", nullptr, {});
    s.routeLine = &line.addComponent<rexo::LineRenderer>();
}

void levels(World& w, LevelScene& s) {
    GameObject& poses = ObjectAt(w, "DinoPositions", nullptr, {});
    for (int level = 1; level <= kLevelCount; ++level) {
        // A heading of 90 already points along +x, so such a pose gets a yaw of 90 - 90 = 0; a
        // heading of 0 gets -90.
        StartPose start = CityStartPose(LevelTable::Get().level(level).layout);
        GameObject& pose = ObjectAt(w, "DinoPos", &poses.transform(), start.position);
        // The bodies face the controller's +x; the start heading is where they look.
        pose.transform().setLocalEulerAngles({0, start.heading - 90, 0});
        // Levels count from 1 and the arrays from 0, so level 1 goes to slot 0 in both.
        s.mtDinoPos[static_cast<size_t>(level - 1)] = &pose.transform();
        s.levelTemplates[static_cast<size_t>(level - 1)] = CityTemplateName(level);
    }
    s.myDinoPlaces = &ObjectAt(w, "DinoPlaces", nullptr, {});
}

// Gives both map cameras the same size, clip planes and target, so that their pictures cover each
// other exactly. The far plane at 1000 reaches 200 below the pivot's height. The caller sets how
// each camera clears.
rexo::Camera& orthoCamera(GameObject& go, std::shared_ptr<rexo::Texture> target, unsigned mask, float depth) {
    auto& cam = go.addComponent<rexo::Camera>();
    cam.setOrthographic(true);
    cam.setOrthographicSize(kMiniMapSize);
    cam.setClipPlanes(1, kMapHeight + 200);
    cam.setTargetTexture(std::move(target));
    cam.setCullingMask(mask);
    cam.setDepth(depth);
    return cam;
}

// Needs miniMapAnchor from dinosaur(). Returns the texture both map cameras draw into, which
// BuildLevelScene passes on to the interface.
std::shared_ptr<rexo::Texture> cameras(World& w, LevelScene& s) {
    GameObject& cam = ObjectAt(w, "Main Camera", nullptr, {0, 12, -30});
    cam.setTag("MainCamera");
    auto& main = cam.addComponent<rexo::Camera>();
    main.setFieldOfView(60);
    main.setClipPlanes(0.5f, 900);
    main.setCullingMask(
        ~(rexo::layerBit(kLayerMiniMap) | rexo::layerBit(kLayerBigMap) | rexo::layerBit(kLayerShowroom)));
    s.levelCamera = &cam;
    // The pointer camera follows the level camera's view for touch rays; it draws nothing.
    GameObject& pointer = ObjectAt(w, "PointerCam", &cam.transform(), {});
    auto& pc = pointer.addComponent<rexo::Camera>();
    pc.setCullingMask(0);
    pc.setClearFlags(rexo::Camera::Clear::Nothing);
    pc.setDepth(-5);
    s.pointerCam = &pc;

    auto map = rexo::Texture::renderTarget(kMapSize, kMapSize);
    // The anchor's parent is the pivot, so the camera follows the dinosaur and inherits the
    // pivot's 90 degree turn; the 90 about x then aims it straight down.
    GameObject& mapCam = ObjectAt(w, "MinmapCam", s.miniMapAnchor->transform().parent(), {0, kMapHeight, 0});
    mapCam.transform().setLocalEulerAngles({90, 0, 0});
    auto& ground = orthoCamera(mapCam, map, kMapStill, -20);
    ground.setClearFlags(rexo::Camera::Clear::SolidColor);
    ground.setCachesPicture(true);  // streets and houses: only the icons above them move every frame
    ground.setBackgroundColor(palette::kGrass);
    // A child without an offset, so it has the ground camera's view. At depth -19 it draws after
    // the ground camera's -20, and clearing depth alone keeps the ground colours, so vehicles and
    // icons land on top of streets and houses whatever their height.
    GameObject& icons = ObjectAt(w, "MinmapIcons", &mapCam.transform(), {});
    orthoCamera(icons, map, kMapMoving | rexo::layerBit(kLayerMiniMap), -19)
        .setClearFlags(rexo::Camera::Clear::DepthOnly);
    s.miniMapCam = &mapCam;
    // Both fields name one object: moving it for the large map moves the minimap's view too.
    s.bigMapView = &mapCam;
    // Reference cameras: their culling masks are the large map's and the minimap's layer sets for the ground
    // camera (the moving layers and the icons are its child camera's).
    auto reference = [&](const char* name, unsigned mask) {
        GameObject& go = ObjectAt(w, name, nullptr, {});
        auto& c = go.addComponent<rexo::Camera>();
        c.setCullingMask(mask);
        c.setEnabled(false);
        return rexo::Ref<rexo::Camera>(&c);
    };
    s.refMiniMap1 = reference("RefMiniMap1", kMapStill | rexo::layerBit(kLayerBigMap));
    s.refMiniMap2 = reference("RefMiniMap2", kMapStill);
    return map;
}

// A projectile at rest in its container: a glowing ball with a trigger, and its two impact effects.
void projectiles(World& w, GameObject& container, int count, rexo::Color glow, float radius) {
    auto mesh = art::CachedMesh("projectile." + std::to_string(int(glow.r * 255)),
                                [glow, radius] { return rexo::meshkit::sphere(radius, glow, 3, 8); });
    auto bright = rexo::Material::create(rexo::Color::white(), true);
    for (int i = 0; i < count; ++i) {
        GameObject& b = w.createObject("Bullet", &container.transform(), false);
        b.setLayer(kLayerKnocked);
        b.addComponent<rexo::MeshRenderer>(mesh, bright);
        auto& body = b.addComponent<rexo::Rigidbody>();
        body.setUseGravity(false);
        body.setMass(1);
        auto& c = b.addComponent<rexo::SphereCollider>();
        // The trigger reaches half as far again as the visible ball: 0.5 gives 0.75 and 0.35 gives
        // 0.525. It reports contacts and does not push what it meets.
        c.setRadius(radius * 1.5f);
        c.setTrigger(true);
        w.createObject("ExploPtcl", &b.transform(), false)
            .addComponent<rexo::ParticleSystem>(art::EffectSettings(art::Effect::Explosion));
        w.createObject("BloodParticle", &b.transform(), false)
            .addComponent<rexo::ParticleSystem>(art::EffectSettings(art::Effect::Blood));
    }
}

void controllers(World& w, LevelScene& s) {
    // The two containers lie 50 and 60 below the origin, which keeps projectiles at rest out of
    // the streets.
    s.allBullets = &ObjectAt(w, "AllBullets", nullptr, {0, -50, 0});
    projectiles(w, *s.allBullets, kDinoProjectiles, palette::kOrange, 0.5f);
    s.allBulletsAi = &ObjectAt(w, "AllBullets_Ai", nullptr, {0, -60, 0});
    projectiles(w, *s.allBulletsAi, kArmyProjectiles, palette::kRed, 0.35f);
    s.bulletType = &ObjectAt(w, "BulletType", nullptr, {});
    s.playArea = &ObjectAt(w, "PlayArea", nullptr, {});
    s.timer = &ObjectAt(w, "GameTimer", nullptr, {});
    s.taskObj = &ObjectAt(w, "TaskObj", nullptr, {});
    s.textUp = &ObjectAt(w, "Text_Up", nullptr, {});
    using game::Sound;
    using L = LevelSound;
    // Each LevelSound needs exactly one row. The assertion below compares the count alone, so a
    // row entered twice in place of another would compile and leave a sound without a source.
    const std::pair<L, Sound> sounds[] = {
        {L::Blast1, Sound::Explosion},    {L::Blast2, Sound::BigExplosion},
        {L::Human, Sound::HumanCry},      {L::TankShoot, Sound::TankShot},
        {L::TankMove, Sound::TankEngine}, {L::Button, Sound::ButtonClick},
        {L::TimeUp, Sound::TimeUp},       {L::LevelComp, Sound::LevelComplete},
        {L::LevelComp2, Sound::Coins},    {L::LevelFail, Sound::LevelFail},
        {L::LevelFail2, Sound::Roar},     {L::Bullet, Sound::Gunfire},
    };
    static_assert(std::size(sounds) == static_cast<size_t>(L::Count));
    GameObject& holder = ObjectAt(w, "Sounds", nullptr, {});
    for (const auto& [which, sound] : sounds) {
        GameObject& go = ObjectAt(w, LevelSoundName(which), &holder.transform(), {});
        auto& src = go.addComponent<rexo::AudioSource>();
        src.setClip(game::soundClip(sound));
        s.sounds[which] = &src;
    }
}

}  // namespace

LevelScene BuildLevelScene(World& w) {
    LevelScene s;
    LightTheCity(w);
    s.environment = &BuildSurroundings(w);
    dinosaur(w, s);
    levels(w, s);
    auto map = cameras(w, s);
    GameObject& canvas = rexo::ui::canvas("LevelCanvas", 10);
    canvas.setLayer(kLayerUi);
    s.canvas = &canvas;
    BuildLevelInterface(s, canvas, map);
    controllers(w, s);
    BuildServicePages(w, false);
    // The struct is a local returned by value, so a hook should copy the references it needs and
    // not keep the struct's address.
    Hook<LevelScene>().run(s);
    return s;
}

}  // namespace game
