/*
 * Turns the plain part records of a built scene into working opponents, pick-ups and city life.
 * RegisterOpponentBehaviours adds one function per record type to the scene hooks; when such a
 * function runs, it adds components to the record's objects and fills in their fields. The records
 * may have gaps, so null objects are skipped. Some steps lean on others: patrols need a
 * UnitMovement already on the tank, and pick-ups show texts only if AddPickupTexts has run before
 * AddCityLife. Contact steps are separate and go from a table of small functions into the level's
 * registry.
 */
#include "game/opponents/OpponentBehaviours.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/Props.h"
#include "game/art/Sounds.h"
#include "game/level/LevelServices.h"
#include "game/opponents/ArmyBehaviours.h"
#include "game/opponents/AttackDino.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/CreatEnemy.h"
#include "game/opponents/Hit_Rdx.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/PickupTouch.h"
#include "game/opponents/PropMotions.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/UnitMovement.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitParts.h"

namespace game {
namespace {

// Full health and the bar that shows it (a rival, the level's own health).
template <class T>
T& AddWithHealth(const ObjectRef& root, float health, const ObjectRef& bar) {
    auto& unit = root->addComponent<T>();
    unit.mf_MainHealth = health;
    // Current and full health start equal so that the bar's ratio is 1: a unit given 50 starts at
    // 50 / 50.
    unit.mf_Health = health;
    unit.mg_HealthObj = bar;
    return unit;
}

void AttachRival(RivalParts& p) {
    if (!p.root) return;
    auto& rival = AddWithHealth<AttackDino>(p.root, p.health, p.healthObj);
    rival._fDisttoRespond = p.distToRespond;
    rival.mg_EnemyPoint = p.enemyPoint;
}

void AttachSmallTank(SmallTankParts& p) {
    if (!p.root) return;
    auto& unit = p.root->addComponent<UnitMovement>();
    // The two effects are handed over by name, whereas the sound is looked up here.
    unit.m_ExplosionParticles.name = p.explosion;
    unit.m_SmokeEffect.name = p.smoke;
    unit.tankDead = soundClip(Sound::Explosion);
}

// Appends the patrol's points to the tank's route in order. The tank must already have its
// UnitMovement, which AttachSmallTank adds; without one the patrol is dropped silently.
void SetBeat(const CityPatrol& patrol) {
    auto* unit = patrol.tank ? patrol.tank->getComponent<UnitMovement>() : nullptr;
    if (!unit) return;
    // wait is read with the same index as points, so it must be at least as long. A null point is
    // skipped together with its own wait entry: from A, null, B the route becomes A, B, each with
    // its own flag.
    for (size_t k = 0; k < patrol.points.size(); ++k)
        if (patrol.points[k])
            unit->targetPointsPos.push_back({&patrol.points[k]->transform(), patrol.wait[k] ? "wait" : ""});
}

// The pick-ups' texts live in the level's interface; the layouts find them there.
void AddPickupTexts(LevelScene& s) {
    // Without the panel no PickupTexts exists, and AddPickup then leaves the text fields of its
    // pick-ups unset.
    if (!s.hud.pickupPanel) return;
    auto& texts = s.hud.pickupPanel->gameObject().addComponent<PickupTexts>();
    texts.panel = s.hud.pickupPanel;
    texts.coins = s.hud.coinsText;
    texts.energy = s.hud.energyText;
    texts.health = s.hud.healthText;
}

// A marker or a pick-up bobs up and down over its place.
void Bob(rexo::GameObject& obj, float height) {
    auto& bob = obj.addComponent<pingPongMove>();
    bob.speed = 2.5f;
    bob.endPos = {0, height, 0};
}

void AddPickup(const CityPickup& p, const PickupTexts* texts) {
    if (!p.object) return;
    auto& pickup = p.object->addComponent<Hit_Rdx>();
    // A kind that is neither coins nor energy leaves both flags false.
    pickup.IsCoins_obj = p.kind == PickupKind::Coins;
    pickup.IsLivesEnergy_obj = p.kind == PickupKind::Energy;
    pickup.ObjParticle = p.effect;
    if (texts) {
        pickup.TextBGImg = texts->panel;
        pickup.CashDisplayText = texts->coins;
        pickup.EnergyBar = texts->energy;
        pickup.RefillEnergy = texts->health;
    }
    p.object->addComponent<PickupTouch>();
    // The motions go on the model, not on the object that carries Hit_Rdx and PickupTouch.
    if (p.model) {
        Bob(*p.model, 0.4f);
        p.model->addComponent<rotator>().yy = 2;  // degrees a frame
    }
}

// A crate uses the same two behaviours as a pick-up, but gets a marker and a blast in place of a
// kind and texts.
void AddBlastSite(const CityBlastSite& site) {
    if (!site.crate) return;
    auto& crate = site.crate->addComponent<Hit_Rdx>();
    crate.DestroyBlasterArrow = site.marker;
    crate.blastParticle = site.blast;
    site.crate->addComponent<PickupTouch>();
    if (site.marker) Bob(*site.marker, 0.5f);
}

// Gives null both for a null object and for a missing child, so callers need a single test.
rexo::GameObject* ChildNamed(const ObjectRef& obj, const char* name) {
    rexo::Transform* t = obj ? obj->transform().find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Wanderers keep apart as the army's agents do, from each other and from the army.
constexpr float kPersonRadius = 0.4f, kVehicleRadius = 1.8f;

// An object without an agent is left as it is. The radii add up between two agents: two people
// keep about 0.8 between their centres, a person and a vehicle about 2.2.
void KeepApart(rexo::GameObject& obj, float radius) {
    if (auto* agent = obj.getComponent<rexo::NavMeshAgent>()) agent->radius = radius;
}

void AddLevelHealth(CityParts& city) {
    if (!city.root) return;
    // The helper returns the new component by reference, which lets the blast effect be set in the
    // same statement.
    AddWithHealth<LevelInfo>(city.root, city.levelHealth, city.healthObj).mg_BlastEffect = city.blastEffect;
}

CreatEnemy::e_ObjType SpawnKindOf(OpponentKind kind) {
    switch (kind) {
        case OpponentKind::Tank:
            return CreatEnemy::e_ObjType::Tanker;
        case OpponentKind::RocketLauncher:
            return CreatEnemy::e_ObjType::RocketLauncher;
        case OpponentKind::Drone:
            return CreatEnemy::e_ObjType::Drone;
        case OpponentKind::Robot:
            return CreatEnemy::e_ObjType::Robot;
        case OpponentKind::RivalDino:
            return CreatEnemy::e_ObjType::AttackDino;
        // A kind not listed above spawns a soldier, so a new opponent kind needs its own case
        // here.
        default:
            return CreatEnemy::e_ObjType::Soldier;
    }
}

// Brings the whole city to life from its record, one list after another. The texts are looked up
// once and shared by the pick-ups.
void AddCityLife(CityParts& city) {
    AddLevelHealth(city);
    for (const CityPatrol& patrol : city.patrols) SetBeat(patrol);
    // The search needs the root's world; without a root the pick-ups are still added, only without
    // texts.
    const PickupTexts* texts = city.root ? city.root->world().findObjectOfType<PickupTexts>(true) : nullptr;
    for (const CityPickup& pickup : city.pickups) AddPickup(pickup, texts);
    for (const CityBlastSite& site : city.blastSites) AddBlastSite(site);
    for (const CityEnemySpawn& spawn : city.enemySpawns)
        if (spawn.marker) spawn.marker->addComponent<CreatEnemy>().m_ObjType = SpawnKindOf(spawn.kind);
    for (const CityProp& prop : city.props)
        if (prop.object && (prop.kind == PropKind::Hydrant || prop.kind == PropKind::Barrel)) {
            // Hydrants and barrels share one behaviour. Body and arrow are found by child name,
            // and a prop that lacks either still gets its BarrelBlast.
            auto& barrel = prop.object->addComponent<BarrelBlast>();
            if (rexo::GameObject* body = ChildNamed(prop.object, art::kPartBody))
                barrel.myobj = body->getComponent<rexo::MeshRenderer>();
            barrel.BlastEffect = prop.blastEffect;
            barrel.DestroyBlasterArrow = ChildNamed(prop.object, art::kPartArrow);
            if (rexo::GameObject* arrow = barrel.DestroyBlasterArrow.get()) Bob(*arrow, 0.4f);
        } else if (prop.kind == PropKind::Fan) {
            // A fan with a null object also gets this far, as the null test belongs to the branch
            // above; ChildNamed answers null for it.
            if (rexo::GameObject* rotor = ChildNamed(prop.object, art::kPartRotor))
                rotor->addComponent<rotateComponent>().zz =
                    150;  // degrees a second at the first frame's rate
        }
    for (const CityAnimal& animal : city.animals) {
        if (!animal.object) continue;
        auto& roam = animal.object->addComponent<RoamAnim1>();
        roam.Animal1 = animal.model;
        roam.Animal1Speed = animal.speed;
        roam.Is_Hunt = animal.hunt;
        roam.TowardsDino = animal.towardsDino;
        roam.Is_ToFixAngle = animal.fixAngle;
    }
    for (const CityPerson& person : city.people) {
        if (!person.object) continue;
        // Added to walkers and wanderers alike, since it works from the distance moved and not
        // from what moves the person.
        person.object->addComponent<WalkGait>();
        // The two kinds of person are kept apart because PeopleRunning sets the position directly,
        // while the other two behaviours steer a navigation agent. Having both on one person would
        // make them compete for its position.
        if (person.walker) {
            person.object->addComponent<PeopleRunning>();
        } else {
            person.object->addComponent<NaviMeshManager>();
            person.object->addComponent<PeopleFlee>();
            KeepApart(*person.object, kPersonRadius);
        }
    }
    for (const CitySpawner& spawner : city.spawners)
        if (spawner.spawner) spawner.spawner->addComponent<generatepeople>();
    for (const CityVehicle& vehicle : city.vehicles)
        if (vehicle.object && vehicle.wanders) {
            auto& wander = vehicle.object->addComponent<NaviMeshManager>();
            // isHumann is true by default, so without this line the vehicle would wander over the
            // people's areas and ignore the way points.
            wander.isHumann = false;
            // The vehicles share one set of way points.
            wander.RefPontObj = city.vehiclePoints;
            KeepApart(*vehicle.object, kVehicleRadius);
        }
}

// A contact step that runs one operation of the touched object's T, if it has one.
template <class T, void (T::*Operation)()>
void Run(rexo::GameObject& obj, int) {
    // The operation is a template argument, so every use in the table becomes a plain function of
    // the same shape. The unnamed int is the damage, which these steps do not need.
    if (auto* unit = obj.getComponent<T>()) (unit->*Operation)();
}
// Of the steps in the table, this is the one that passes the damage on.
void Damage(rexo::GameObject& obj, int damage) {
    if (auto* soldier = obj.getComponent<SoldierController>()) soldier->RecieveDamage(damage);
}
// Switches the behaviour off but leaves it on the object.
template <class T>
void Disable(rexo::GameObject& obj, int) {
    if (auto* behaviour = obj.getComponent<T>()) behaviour->setEnabled(false);
}

// PersonDies acts on walkers and StopNavigation on wanderers. A step that meets an object without
// its behaviour does nothing, so the level need not check the type first.
constexpr std::pair<ContactStep, OpponentStep> kContactSteps[] = {
    {ContactStep::AnimalDies, Run<RoamAnim1, &RoamAnim1::CallDied>},
    {ContactStep::BurstBarrel, Run<BarrelBlast, &BarrelBlast::MakeBlast>},
    {ContactStep::BarrelHurtsDino, Run<BarrelBlast, &BarrelBlast::ShotDino>},
    {ContactStep::DamageSoldier, Damage},
    {ContactStep::PersonDies, Disable<PeopleRunning>},
    {ContactStep::StopNavigation, Disable<NaviMeshManager>},
};

}  // namespace

void RegisterOpponentContactSteps() {
    for (const auto& [step, run] : kContactSteps) RegisterContactStep(step, run);
}

void RegisterOpponentBehaviours() {
    // Contact steps do not depend on the scene hooks, which is why they can also be registered
    // alone.
    RegisterOpponentContactSteps();
    Hook<CityParts>().add(AddCityLife);
    Hook<RivalParts>().add(AttachRival);
    Hook<SmallTankParts>().add(AttachSmallTank);
    Hook<LevelScene>().add(AddPickupTexts);
    RegisterArmyBehaviours();
}

}  // namespace game
