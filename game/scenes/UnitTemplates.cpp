/*
 * Registers a builder function under each template name; nothing is built until a template is
 * asked for. A unit's builder makes the root object with its tag, layer, collider and rig, adds
 * the components it needs, then looks up the rig's parts by name and puts them in the unit's parts
 * struct. It ends by running the Hook for that struct, which receives the parts by role. Effects
 * are plain objects with a particle system and run no hook.
 */
#include "game/scenes/UnitTemplates.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/art/Army.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"
#include "game/art/People.h"
#include "game/common/CityTags.h"
#include "game/common/Layers.h"
#include "game/scenes/BuiltRig.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/SceneObjects.h"
#include "game/scenes/UnitParts.h"

namespace game {
namespace {

using rexo::GameObject;
using rexo::World;

// Holds the root by reference, so builders that unpack it as const auto [root, r] can still change
// the object; the const covers the rig alone.
struct Unit {
    GameObject& root;
    BuiltRig rig;
};

// The unit's object, tagged and boxed, with its model built under it.
Unit unitOf(World& w, OpponentKind kind, int variant = 0) {
    const art::UnitModel& m = art::UnitModelOf(kind, variant);
    // The object takes the same name that TemplateNameOf gives for the kind and variant. Builders
    // may still change the name or layer afterwards, as rival and jeep do.
    GameObject& root = w.createObject(TemplateNameOf(kind, variant));
    root.setTag(TagOf(kind));
    root.setLayer(kLayerArmy);
    AddBox(root, m.colliderSize, m.colliderCenter);
    return {root, BuiltRig(m.rig, root, true)};
}

rexo::NavMeshAgent& agent(GameObject& go, float speed, float stopping = 0) {
    auto& a = go.addComponent<rexo::NavMeshAgent>();
    a.speed = speed;
    a.stoppingDistance = stopping;
    // Acceleration follows the speed, so a unit reaches full speed in the same time however fast
    // it is: 6 / 12 and 10 / 20 are both half a second.
    a.acceleration = speed * 2;
    return a;
}

// Parts thrown apart at a death: kinematic until the death makes them fall.
void looseParts(const std::vector<ObjectRef>& pieces) {
    for (const ObjectRef& p : pieces) {
        // Gravity is off as well as the body being kinematic, so clearing the kinematic flag alone
        // does not make a piece fall. The box has one fixed size, whatever the shape of the piece.
        auto& body = p->addComponent<rexo::Rigidbody>();
        body.setKinematic(true);
        body.setUseGravity(false);
        p->addComponent<rexo::BoxCollider>().setSize({0.8f, 0.2f, 0.8f});
    }
}

GameObject& soldier(World& w) {
    const auto [root, r] = unitOf(w, OpponentKind::Soldier);
    root.addComponent<rexo::Animator>().setController(art::SoldierAnimator());
    // The same 3.5 stands as the default of SoldierParts::walkSpeed, which reaches the hook
    // separately; a change of walking speed has to cover both.
    agent(root, 3.5f);
    SoldierParts p;
    p.root = &root;
    p.healthObj = r[art::kPartHealthObj];
    p.fireParticle = r[art::kPartFireEffect];
    p.bloodObj = r[art::kPartBlood];
    p.bulletPos = r[art::kPartBulletPos];
    p.destroyObj = r[art::kPartRifle];
    p.mapIcon = r[art::kPartMapIcon];
    // The hook runs last, when components and parts are all in place, so it can rely on a finished
    // object.
    Hook<SoldierParts>().run(p);
    return root;
}

// Tanks and rocket launchers: the armour's parts, driven by the tank behaviour at their agent's speed.
GameObject& armoured(World& w, OpponentKind kind, float speed, float stopping) {
    // Shared by tank and launcher, which differ in kind, speed and stopping distance. The speed
    // goes both to the nav agent and into the parts, so the two agree.
    const auto [root, r] = unitOf(w, kind);
    agent(root, speed, stopping);
    TankParts p;
    p.root = &root;
    p.healthObj = r[art::kPartHealthObj];
    p.refPoint = r[art::kPartRefPoint];
    p.turret = r[art::kPartTurret];
    p.cannon = r[art::kPartCannon];
    p.firePoint = r[art::kPartFirePoint];
    p.fireEffect = r[art::kPartFireEffect];
    p.blastEffect = r[art::kPartBlastEffect];
    p.destroyObj = r[art::kPartDestroyObj];
    p.mapIcon = r[art::kPartMapIcon];
    p.pieces = r.startingWith(art::kPartPiece);
    looseParts(p.pieces);
    // isTank keeps its default of true for both kinds, so isRocketLauncher is the field that tells
    // them apart.
    p.isRocketLauncher = kind == OpponentKind::RocketLauncher;
    p.speed = speed;
    Hook<TankParts>().run(p);
    return root;
}

GameObject& tank(World& w) {
    return armoured(w, OpponentKind::Tank, 6.0f, 25.0f);
}

GameObject& launcher(World& w) {
    // Stops 40 units from its goal where a tank goes on to 25, so launchers keep farther back.
    return armoured(w, OpponentKind::RocketLauncher, 7.0f, 40.0f);
}

GameObject& robot(World& w, int variant) {
    const auto [root, r] = unitOf(w, OpponentKind::Robot, variant);
    root.addComponent<rexo::Animator>().setController(art::RobotAnimator(variant));
    // Higher variants walk faster: variant 1 gets 3.7 and variant 6 gets 4.7. They stop 20 units
    // short of the goal.
    agent(root, 3.5f + 0.2f * variant, 20.0f);
    RobotParts p;
    p.root = &root;
    p.variant = variant;
    p.healthObj = r[art::kPartHealthObj];
    p.refPoint = r[art::kPartRefPoint];
    p.blastEffect = r[art::kPartBlastEffect];
    p.destroyObj = r[art::kPartDestroyObj];
    p.mapIcon = r[art::kPartMapIcon];
    // Collected by name prefix, so a robot model may have any number of muzzles without a change
    // here.
    p.firePoints = r.startingWith(art::kPartFirePoint);
    p.fireEffects = r.startingWith(art::kPartFireEffect);
    // Gives 25 for variant 1 up to 50 for variant 6, which is also the number of projectiles the
    // robot withstands.
    p.health = 20 + 5 * variant;  // a projectile takes 1 from a robot
    Hook<RobotParts>().run(p);
    return root;
}

GameObject& drone(World& w) {
    const auto [root, r] = unitOf(w, OpponentKind::Drone);
    DroneParts p;
    p.root = &root;
    // The names count from 1 and the arrays from 0, and one index means the same gun in all three
    // arrays: cannons[0], firePos[0] and fireEffects[0] belong to gun 1. No nav agent is added to
    // a drone here.
    p.cannons = {r["Cannon1"], r["Cannon2"]};
    p.firePos = {r["FirePoint1"], r["FirePoint2"]};
    p.fireEffects = {r["FireEffect1"], r["FireEffect2"]};
    p.healthObj = r[art::kPartHealthObj];
    p.blastEffect = r[art::kPartBlastEffect];
    p.enemyPoint = r["EnemyPoint"];
    p.pieces = r.startingWith(art::kPartPiece);
    looseParts(p.pieces);
    Hook<DroneParts>().run(p);
    return root;
}

GameObject& rival(World& w, int plan) {
    const auto [root, r] = unitOf(w, OpponentKind::RivalDino, plan);
    // Replaces the name given by unitOf, so rivals of every body plan carry one object name; the
    // plan itself travels in RivalParts.
    root.setName("AttackDino");
    root.addComponent<rexo::Animator>().setController(art::RivalAnimator(plan));
    agent(root, 5.0f);
    RivalParts p;
    p.root = &root;
    p.plan = plan;
    p.healthObj = r[art::kPartHealthObj];
    p.enemyPoint = r["EnemyPoint"];
    Hook<RivalParts>().run(p);
    return root;
}

GameObject& jeep(World& w) {
    const auto [root, r] = unitOf(w, OpponentKind::Jeep);
    // Overrides the army layer that unitOf has set, so this must come after it.
    root.setLayer(kLayerVehicles);
    agent(root, 10.0f);
    JeepParts p;
    p.root = &root;
    p.gun = r[art::kPartGun];
    p.bulletPos = r[art::kPartBulletPos];
    p.mapIcon = r[art::kPartMapIcon];
    // Wheel names count from 1, so tyres[0] is the wheel whose name ends in 1 and tyres[3] the one
    // ending in 4.
    for (int i = 0; i < 4; ++i) p.tyres[static_cast<size_t>(i)] = r[art::kPartWheel + std::to_string(i + 1)];
    p.muzzleEffect = kMuzzleFlashTemplate;
    Hook<JeepParts>().run(p);
    return root;
}

GameObject& tower(World& w) {
    const auto [root, r] = unitOf(w, OpponentKind::GunTower);
    // Filled by position, and the fields are all ObjectRef, so the compiler would not notice a
    // swap: the order here must follow the declaration of TowerParts.
    TowerParts p{&root,
                 r["Head"],
                 r[art::kPartHealthObj],
                 r[art::kPartFirePoint],
                 r[art::kPartFireEffect],
                 r[art::kPartBlastEffect]};
    Hook<TowerParts>().run(p);
    return root;
}

GameObject& turret(World& w) {
    const auto [root, r] = unitOf(w, OpponentKind::Turret);
    ObjectRef weapon = r[art::kPartWeapon];
    // The animator sits on the weapon part and not on the root, so its clips are played from the
    // weapon downwards and leave the turning axes above it to other code.
    weapon->addComponent<rexo::Animator>().setController(art::TurretWeaponAnimator());
    TurretParts p;
    p.root = &root;
    p.horizontalAxis = r[art::kPartHorizontalAxis];
    p.verticalAxis = r[art::kPartVerticalAxis];
    p.weapon = weapon;
    p.gunEnd = r[art::kPartGunEnd];
    p.smoke = r[art::kPartSmoke];
    p.shell = kShellTemplate;
    p.enemiesTag = kTagPlayer;
    Hook<TurretParts>().run(p);
    return root;
}

// Repeats the steps of unitOf by hand because its model comes from SmallTankModel and not from an
// OpponentKind. The template name serves as the tag too.
GameObject& smallTank(World& w) {
    const art::UnitModel& m = art::SmallTankModel();
    GameObject& root = w.createObject(kSmallTankTemplate);
    root.setTag(kSmallTankTemplate);
    root.setLayer(kLayerArmy);
    AddBox(root, m.colliderSize, m.colliderCenter);
    // Made for its effect of building the model under the root; the rig object is dropped at once,
    // since no part of it goes to the hook.
    BuiltRig(m.rig, root, true);
    auto& body = root.addComponent<rexo::Rigidbody>();
    body.setKinematic(true);
    root.addComponent<rexo::Animator>().setController(art::SmallTankAnimator());
    root.addComponent<rexo::AudioSource>();
    SmallTankParts p{&root, art::EffectName(art::Effect::Explosion), art::EffectName(art::Effect::Smoke)};
    Hook<SmallTankParts>().run(p);
    return root;
}

GameObject& shell(World& w) {
    GameObject& s = w.createObject(kShellTemplate);
    s.setTag("Shell");
    s.setLayer(kLayerTurret);
    s.addComponent<rexo::MeshRenderer>(
        art::CachedMesh("army.shell", [] { return rexo::meshkit::sphere(0.25f, palette::kYellow, 3, 6); }));
    // The mass decides how fast a shell leaves: the default force of 800 in TurretParts gives 800
    // / 0.2 = 4000 of acceleration, and doubling the mass would halve it.
    s.addComponent<rexo::Rigidbody>().setMass(0.2f);
    auto& c = s.addComponent<rexo::SphereCollider>();
    // Matches the radius of the sphere mesh above; change the two together, or shells will hit
    // before or after they seem to touch.
    c.setRadius(0.25f);
    c.setTrigger(true);
    GameObject& blast = w.createObject("Explosion", &s.transform());
    auto& fx = blast.addComponent<rexo::ParticleSystem>(art::EffectSettings(art::Effect::Explosion));
    // The blast travels with the shell as its child, so it must stay silent until it is started.
    // The same effect made by effect() plays as soon as it appears.
    fx.settings().playOnEnable = false;
    ShellParts p{&s, &blast};
    Hook<ShellParts>().run(p);
    return s;
}

// An effect copied where it happens; it plays as it appears.
GameObject& effect(World& w, const char* name, art::Effect e) {
    GameObject& go = w.createObject(name);
    go.addComponent<rexo::ParticleSystem>(art::EffectSettings(e)).settings().playOnEnable = true;
    return go;
}

}  // namespace

// Adds the templates to the world's Templates subsystem. The first holder of a name wins, also
// within this function, so an add further down does nothing if the effects loop has already taken
// its name.
void RegisterUnitTemplates(World& world) {
    rexo::Templates& templates = world.subsystem<rexo::Templates>();
    // A template the world has already (a test's own) is kept.
    auto add = [&templates](const std::string& name, rexo::TemplateBuilder b) {
        if (!templates.has(name)) templates.add(name, std::move(b));
    };
    // Effects copied where something happens, by their names ("Dust", "Explosion", "Coins" ...).
    for (int e = 0; e < static_cast<int>(art::Effect::Count); ++e) {
        auto effectKind = static_cast<art::Effect>(e);
        const char* name = art::EffectName(effectKind);
        // Captured by value because the builder runs long after the loop has ended. For the name
        // that copies the pointer and not the text, so EffectName must return strings that stay
        // alive as long as the templates.
        add(name, [name, effectKind](World& w) -> GameObject& { return effect(w, name, effectKind); });
    }
    add("Soldier", soldier);
    add("Tanker", tank);
    add("Jeep Launcher", launcher);
    add("Drone", drone);
    for (int v = 1; v <= 6; ++v)
        add(TemplateNameOf(OpponentKind::Robot, v), [v](World& w) -> GameObject& { return robot(w, v); });
    // Builds the same animal as "AttackDino_0"; both names stay available for plan 0, and the loop
    // below covers plans 0 to 14.
    add("AttackDino", [](World& w) -> GameObject& { return rival(w, 0); });
    for (int plan = 0; plan < 15; ++plan)
        add("AttackDino_" + std::to_string(plan), [plan](World& w) -> GameObject& { return rival(w, plan); });
    add("Jeep", jeep);
    add("GunTower", tower);
    add("Turret", turret);
    add(kShellTemplate, shell);
    add(kSmallTankTemplate, smallTank);
    add(kMuzzleFlashTemplate,
        [](World& w) -> GameObject& { return effect(w, kMuzzleFlashTemplate, art::Effect::MuzzleFlash); });
    // Needs an entry of its own because the template name, "BloodPart", differs from the effect's
    // name.
    add(kBloodTemplate,
        [](World& w) -> GameObject& { return effect(w, kBloodTemplate, art::Effect::Blood); });
}

}  // namespace game
