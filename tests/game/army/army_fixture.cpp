/*
 * Builds a running level around a TestWorld and assembles opponents by hand, wiring the object
 * references that their behaviours use. The constructor clears the counters shared between tests,
 * lays the ground, then makes the dinosaur, the level objects and both projectile pools. Unit
 * builders add components and child parts to a root and hand back the behaviour, so a test can
 * still adjust it before stepping the world. Several game flags are static and outlive a test,
 * which is why the constructor and destructor both set them.
 */
#include "army_fixture.h"

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "game/art/People.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/PlayArea.h"
#include "game/opponents/BulletGenrator.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/JeepController.h"
#include "game/opponents/MyBullet.h"
#include "game/opponents/OpponentBehaviours.h"
#include "game/opponents/Robot_AI.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"

namespace army {

using rexo::GameObject;
using rexo::Vec3;

namespace {

// The position is set after parenting and is local, so the part follows its parent's moves and
// turns.
GameObject& part(rexo::testing::TestWorld& w, const char* name, GameObject& parent, Vec3 local) {
    GameObject& go = w.make(name, &parent.transform());
    go.transform().setLocalPosition(local);
    return go;
}

rexo::ParticleSystem* flash(rexo::testing::TestWorld& w, GameObject& parent) {
    GameObject& fx = part(w, "Flash", parent, {});
    auto& ps = fx.addComponent<rexo::ParticleSystem>();
    // Keeps the effect quiet until a behaviour plays it, so a test can take isPlaying() as proof
    // of a shot.
    ps.settings().playOnEnable = false;
    return &ps;
}

// A health bar under a parent, as the unit models carry it.
GameObject& healthBar(rexo::testing::TestWorld& w, GameObject& unit) {
    // Two levels are needed: the unit keeps the inner object, and a robot's death is checked by
    // the holder above it being switched off.
    GameObject& holder = part(w, "HealthBar", unit, {0, 3, 0});
    return part(w, "HealthObj", holder, {});
}

}  // namespace

ArmyTest::ArmyTest() {
    // These are static and would carry kills over from an earlier test in the same process.
    for (int* counter : {&game::DinoCollider::Count_Soldier, &game::DinoCollider::Count_Tanker,
                         &game::DinoCollider::Count_Statue, &game::DinoCollider::Count_Boats,
                         &game::DinoCollider::Count_Robots, &game::DinoCollider::Count_Drones,
                         &game::DinoCollider::Count_AttackDinos})
        *counter = 0;
    game::RegisterOpponentContactSteps();
    // The ring position is static too; from zero, a test's first dinosaur shot takes child 0.
    game::BulletGenrator::mb_ulletCount = 0;
    game::LevelMissionpage::gameStarted = true;

    GameObject& ground = w.make("ground");
    // The box is 1 thick and centred at -0.5, which puts its top at y = 0, where the units stand.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<rexo::BoxCollider>().setSize({600, 1, 600});
    rexo::NavGeometry g;
    g.addRect(-250, -250, 250, 250, 0, 1);
    w->subsystem<rexo::Navigation>().build(g, {}, {});

    GameObject& d = w.make("Dino");
    // Starts 200 units from the origin, beyond the 150 at which a soldier wakes. Tests bring it
    // closer with placeDino.
    d.transform().setPosition({0, 0, -200});
    d.setLayer(14);
    auto& box = d.addComponent<rexo::BoxCollider>();
    box.setSize({4, 10, 4});
    // Raises the 10-high box by half its height, so it spans y 0 to 10 above the dinosaur's
    // origin.
    box.setCenter({0, 5, 0});
    dino = &d.addComponent<game::Dino_Obj>();
    dino->MakeDamage = 10;
    body = &d.addComponent<game::DinoCollider>();

    area = &w.make("PlayArea").addComponent<game::PlayArea>();
    timer = &w.make("Timer").addComponent<game::GameTimerHandler>();
    timer->Obj = &area->gameObject();
    task = &w.make("Task").addComponent<game::CityTaskScript>();

    hub = &w.make("BulletType").addComponent<game::BulletType>();
    // Both pools are parked below the ground, at different heights.
    hub->AllBullets = &pool("AllBullets", kDinoShots, -50);
    hub->AllBullets_Ai = &pool("AllBullets_Ai", kArmyShots, -60);
    // The level objects get one frame before the flag goes up; units made by a test come after
    // both.
    w.step();
    area->Is_GameStarted = true;
}

// The constructor does not clear IsIn_missionComplete, so without this reset a test that completes
// a mission would hold fire in the next one.
ArmyTest::~ArmyTest() {
    game::LevelMissionpage::gameStarted = false;
    game::PlayArea::IsIn_missionComplete = false;
}

// Child order matters: dinoShot and armyShot pick projectiles by their index under this container.
GameObject& ArmyTest::pool(const char* name, int count, float y) {
    GameObject& container = w.make(name);
    container.transform().setPosition({0, y, 0});
    for (int i = 0; i < count; ++i) {
        // Made inactive, so flying() counts nothing until a projectile is launched.
        GameObject& b = w.make("Bullet", &container.transform(), false);
        b.setLayer(15);
        auto& rb = b.addComponent<rexo::Rigidbody>();
        rb.setUseGravity(false);
        auto& c = b.addComponent<rexo::SphereCollider>();
        c.setRadius(0.5f);
        // As a trigger it reports contacts without shoving what it meets.
        c.setTrigger(true);
        auto& shot = b.addComponent<game::MyBullet>();
        shot.ExploPtcl = &w.make("ExploPtcl", &b.transform(), false);
        shot.BloodParticle = &w.make("BloodParticle", &b.transform(), false);
        // Sets bit 14 alone, the layer given to the dinosaur's body in the constructor.
        shot.passThrough = 1u << 14;
    }
    return container;
}

// n must be a valid index, 0 to 47 here and 0 to 21 for armyShot, because the result is
// dereferenced directly.
game::MyBullet& ArmyTest::dinoShot(int n) const {
    return *game::BulletType::BulletAt(hub->AllBullets, n);
}

game::MyBullet& ArmyTest::armyShot(int n) const {
    return *game::BulletType::BulletAt(hub->AllBullets_Ai, n);
}

int ArmyTest::flying(bool dinoPool) const {
    int n = 0;
    // Counts active objects, not moving ones: a projectile that has stopped and is showing its
    // impact still adds 1.
    for (rexo::Transform* t : (dinoPool ? hub->AllBullets : hub->AllBullets_Ai)->transform().children())
        n += t->gameObject().activeSelf();
    return n;
}

void ArmyTest::placeDino(Vec3 at) {
    dino->transform().setPosition(at);
}

float ArmyTest::dinoHealth() const {
    return dino->DinoHealth;
}

game::TanksAi& ArmyTest::tank(Vec3 at, const std::string& tag, float speed) {
    GameObject& root = w.make("Tanker");
    root.setTag(tag);
    root.setLayer(13);
    root.transform().setPosition(at);
    root.addComponent<rexo::BoxCollider>().setSize({3.4f, 2.4f, 5.8f});
    auto& agent = root.addComponent<rexo::NavMeshAgent>();
    agent.speed = speed;
    // High enough that the default speed of 6 is reached in about 6 / 50 = 0.12 s, so tests can
    // treat a tank as at full speed almost at once.
    agent.acceleration = 50;
    auto& t = root.addComponent<game::TanksAi>();
    t.m_agent = &agent;
    t.CoorectionHeight = 0;
    t.HealthObj = &healthBar(w, root);
    t.RefPoint = &part(w, "RefPoint", root, {0, 2, 0});
    GameObject& turret = part(w, "Turret", root, {0, 2, 0});
    // The cannon hangs under the turret and the muzzle under the cannon, so turning either one
    // also turns the line of fire.
    GameObject& cannon = part(w, "Cannon", turret, {});
    t.Uperpart_obj = &turret;
    t.Cannon_obj = &cannon;
    // 3.5 ahead is past the hull's half length of 5.8 / 2 = 2.9, so the muzzle starts outside the
    // tank's own box.
    t.firepoint = &part(w, "FirePoint", cannon, {0, 0, 3.5f});
    t.fireEffect = flash(w, cannon);
    t.BlastEffect = &w.make("BlastEffect", &root.transform(), false);
    t.DestroyObj = &part(w, "DestroyObj", root, {});
    return t;
}

game::Robot_AI& ArmyTest::robot(Vec3 at) {
    GameObject& root = w.make("Robot");
    root.setTag("Robot");
    root.setLayer(13);
    root.transform().setPosition(at);
    root.addComponent<rexo::BoxCollider>().setSize({2, 4, 1.5f});
    root.addComponent<rexo::NavMeshAgent>().stoppingDistance = 20;
    root.addComponent<rexo::Animator>();
    auto& r = root.addComponent<game::Robot_AI>();
    r.HealthObj = &healthBar(w, root);
    r.RefPoint = &part(w, "RefPoint", root, {0, 3, 0});
    // A child of the aim pivot, so turning RefPoint swings the muzzle with it.
    r.firepoint = &part(w, "FirePoint", *r.RefPoint, {0, 0, 2});
    r.fireEffect.push_back(flash(w, root));
    r.BlastEffect = &w.make("BlastEffect", &root.transform(), false);
    return r;
}

game::SoldierController& ArmyTest::soldier(Vec3 at) {
    GameObject& root = w.make("Soldier");
    root.setTag("Soldier");
    root.setLayer(13);
    root.transform().setPosition(at);
    root.addComponent<rexo::BoxCollider>().setSize({0.7f, 1.9f, 0.6f});
    auto& agent = root.addComponent<rexo::NavMeshAgent>();
    agent.acceleration = 50;
    // The soldier needs a real controller, since tests read its AnimCount parameter to tell
    // walking, shooting and dying apart.
    root.addComponent<rexo::Animator>().setController(game::art::SoldierAnimator());
    auto& s = root.addComponent<game::SoldierController>();
    s.agent = &agent;
    s._animator = root.getComponent<rexo::Animator>();
    s.HealthObj = &healthBar(w, root);
    s.Fire_Particle = flash(w, root);
    s.BloodObj = &w.make("Blood", &root.transform(), false);
    s.Bullet_Pos = &part(w, "BulletPos", root, {0, 1.5f, 0.6f}).transform();
    s.DestroyObj = &part(w, "Rifle", root, {});
    return s;
}

// Gets no tag, layer or collider here; a test that needs them must add them.
game::JeepController& ArmyTest::jeep(Vec3 at) {
    GameObject& root = w.make("Jeep");
    root.transform().setPosition(at);
    root.addComponent<rexo::NavMeshAgent>();
    auto& j = root.addComponent<game::JeepController>();
    j.Gun = &part(w, "Gun", root, {0, 2, 0});
    j.Bullet_Pos = &part(w, "BulletPos", *j.Gun, {0, 0, 1.5f});
    return j;
}

// `at` is the centre and `size` the full extent: {0, 1, 0} with height 2 stands on the ground from
// y 0 to 2.
GameObject& ArmyTest::wall(Vec3 at, Vec3 size, const std::string& tag) {
    GameObject& go = w.make("Wall");
    go.setTag(tag);
    go.transform().setPosition(at);
    go.addComponent<rexo::BoxCollider>().setSize(size);
    return go;
}

game::BulletGenrator& ArmyTest::shootPoint(Vec3 at) {
    GameObject& p = w.make("ShootPoint");
    p.transform().setPosition(at);
    auto& g = p.addComponent<game::BulletGenrator>();
    g.FireeEffect = flash(w, p);
    // Listing the point makes it part of each volley. It is not a child of the dinosaur, so
    // placeDino leaves it behind, and the world must step once before it fires.
    dino->ShootPoint.emplace_back(&g);
    return g;
}

}  // namespace army
