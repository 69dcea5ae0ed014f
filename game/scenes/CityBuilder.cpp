/*
 * Turns a city layout and its prepared meshes into a tree of scene objects under one root. Each
 * step makes a group, fills it with placed, tagged and collidable objects, and notes them in a
 * shared parts record. Navigation is baked from the layout's patches after the objects exist, and
 * the finished record then goes to the hooks that attach game behaviour. Statues and mail boxes
 * are the exception, as their own hook runs while the props are being built. Each level's city is
 * also registered as a template that builds itself on request.
 */
#include "game/scenes/CityBuilder.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/nav/waypoint_mover.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/Animals.h"
#include "game/art/Army.h"
#include "game/art/People.h"
#include "game/art/Props.h"
#include "game/art/Vehicles.h"
#include "game/common/CityTags.h"
#include "game/common/Layers.h"
#include "game/scenes/BuiltRig.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/CityPreparation.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/SceneObjects.h"
#include "game/scenes/UnitParts.h"
#include "game/scenes/UnitTemplates.h"

namespace game {
namespace {

using rexo::GameObject;
using rexo::Quat;
using rexo::Vec3;
using rexo::World;

constexpr float kBoundaryHeight = 40;
constexpr float kVehicleSpeed = 7;
constexpr float kBoatSpeed = 4;
constexpr float kPersonSpeed = 1.6f;
// People may walk on pavements and in parks; the road is left out, so their paths do not use it.
constexpr rexo::NavAreaMask kPeopleAreas = rexo::navAreaBit(kAreaSidewalk) | rexo::navAreaBit(kAreaPark);

Quat yaw(float degrees) {
    return Quat::euler(0, degrees, 0);
}

GameObject& group(World& w, const char* name, GameObject& root) {
    return w.createObject(name, &root.transform());
}

GameObject& placed(World& w, const std::string& name, GameObject& parent, Vec3 at, float degrees, int layer) {
    GameObject& go = ObjectAt(w, name, &parent.transform(), at, layer);
    // The angle is local, so it adds to whatever rotation the parent has.
    go.transform().setLocalRotation(yaw(degrees));
    return go;
}

// An agent that finds its way over the given navigation areas.
void roams(GameObject& go, float speed, rexo::NavAreaMask areas) {
    auto& a = go.addComponent<rexo::NavMeshAgent>();
    a.speed = speed;
    a.setAreaMask(areas);
}

// A thing of the art kit: its mesh, its children in order, its collider.
void dress(GameObject& go, const art::PropModel& m) {
    // The mesh is optional, since a model may consist of child parts alone.
    if (m.mesh) go.addComponent<rexo::MeshRenderer>(m.mesh).setBlobShadow(m.shadow);
    m.children.build(go);
    AddBox(go, m.colliderSize, m.colliderCenter);
}

// Sets up a box that reports overlaps but does not block, for things to be touched or collected.
void AddTrigger(GameObject& go, Vec3 size, Vec3 center) {
    auto& box = go.addComponent<rexo::BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
    box.setTrigger(true);
}

// Serves one run() and is then dropped, while the objects it made belong to the world. It keeps
// references to the prepared city and the layout inside it, so both must outlive it.
class CityBuild {
  public:
    CityBuild(World& w, const PreparedCity& p)
        : w_(w), c_(p.layout), prepared_(p), root_(w.createObject(CityTemplateName(c_.level))) {
        parts_.level = c_.level;
        parts_.root = &root_;
    }

    // The order matters at the end: the hooks come last because they receive parts_, which is
    // complete only after every step, and they find the navigation already baked.
    GameObject& run() {
        ground();
        houses();
        props();
        vehicles();
        people();
        animals();
        army();
        patrols();
        pickups();
        blastSites();
        levelHealth();
        BakeCityNavigation(w_, c_);
        Hook<CityParts>().run(parts_);
        return root_;
    }

  private:
    void ground() {
        GameObject& g = placed(w_, "Ground", root_, {}, 0, kLayerDefault);
        // Every tile object stands at the origin, so each mesh must carry its tile's place in its
        // own vertices.
        for (const auto& tile : prepared_.groundTiles)
            placed(w_, "GroundTile", g, {}, 0, kLayerDefault).addComponent<rexo::MeshRenderer>(tile);
        const Rect& b = c_.bounds;
        // The floor box is 2 thick and centred at -1, which puts its top exactly at height 0.
        AddBox(g, {b.width(), 2, b.depth()}, {b.center().x, -1, b.center().z});
        GameObject& water = placed(w_, "Water", root_, {}, 0, kLayerDefault);
        water.addComponent<rexo::MeshRenderer>(prepared_.water);
        // Walls the dinosaur cannot pass, just outside the city's edge.
        GameObject& edge = group(w_, "Boundary", root_);
        const float t = 2;
        // The first two walls span the city's depth; the other two reach past it by t at both ends
        // and so close the corners. A city from x 0 to 100 gets end walls from -2 to 102.
        const Rect sides[] = {{b.x0 - t, b.z0, b.x0, b.z1},
                              {b.x1, b.z0, b.x1 + t, b.z1},
                              {b.x0 - t, b.z0 - t, b.x1 + t, b.z0},
                              {b.x0 - t, b.z1, b.x1 + t, b.z1 + t}};
        for (const Rect& s : sides) {
            GameObject& wall = placed(w_, "BoundaryWall", edge, {}, 0, kLayerBoundary);
            // The wall object stays at the origin and the collider's centre carries the place.
            // Half the height as centre makes it reach from 0 up to 40.
            AddBox(wall, {s.width(), kBoundaryHeight, s.depth()},
                   {s.center().x, kBoundaryHeight * 0.5f, s.center().z});
        }
    }

    void houses() {
        GameObject& g = group(w_, "Houses", root_);
        // Goes by index because prepared_.houses runs parallel to the layout's buildings: entry i
        // of one is the mesh for entry i of the other.
        for (size_t i = 0; i < c_.buildings.size(); ++i) {
            const Building& h = c_.buildings[i];
            Vec3 size = HouseSize(h);
            GameObject& house = placed(w_, "House", g, h.footprint.center(), h.yaw, kLayerHouses);
            house.setTag(kTagHouse);
            house.addComponent<rexo::MeshRenderer>(prepared_.houses[i]);
            // Centred at half the building's height, so that a house 12 high has its box centre at
            // 6 and stands on the ground.
            AddBox(house, size, {0, h.height * 0.5f, 0});
            parts_.houses.emplace_back(&house);
        }
    }

    void props() {
        GameObject& g = group(w_, "Props", root_);
        for (const PropPlacement& p : c_.props) {
            // Decides both the layer and whether a crown is looked for below.
            bool tree = p.kind == PropKind::TreeBig || p.kind == PropKind::TreeFat ||
                        p.kind == PropKind::TreeTall || p.kind == PropKind::TreePalm;
            GameObject& go =
                placed(w_, NameOf(p.kind), g, p.position, p.yaw, tree ? kLayerTrees : kLayerProps);
            go.setTag(TagOf(p.kind));
            dress(go, art::PropModelOf(p.kind, p.variant));
            // The last field is a null reference for props that do not burst.
            parts_.props.push_back({&go, p.kind, explosive(go, p.kind)});
            // Only trees with a crown part add an entry, so crowns does not run parallel to props.
            if (rexo::Transform* crown = tree ? go.transform().find(art::kPartCrown) : nullptr)
                parts_.crowns.emplace_back(&crown->gameObject());
            // Has to follow dress(), because armoured() searches the children made there for the
            // figure to destroy.
            if (p.kind == PropKind::Statue || p.kind == PropKind::MailBox) armoured(go, p.kind);
        }
    }

    // Hydrants and barrels burst with an explosion of their own.
    ObjectRef explosive(GameObject& go, PropKind kind) {
        if (kind != PropKind::Hydrant && kind != PropKind::Barrel) return {};
        // BuiltRig keeps a reference to this rig, so the lookup is done while the rig is alive and
        // only the object reference is returned.
        art::Rig extra;
        extra.addEffect(art::kPartBlastEffect, -1, {0, 0.6f, 0}, art::Effect::Explosion);
        return BuiltRig(extra, go)[art::kPartBlastEffect];
    }

    // Statues and mail boxes share the armoured life cycle: a health bar and a blast.
    void armoured(GameObject& go, PropKind kind) {
        art::Rig extra;
        // The bar hangs at the top and the blast sits at half that height: 2.6 for a statue, 0.9
        // for a mail box.
        float top = kind == PropKind::Statue ? 5.2f : 1.8f;
        art::AddHealthBar(extra, top, kind == PropKind::Statue ? 2.4f : 1.0f);
        extra.addEffect(art::kPartBlastEffect, -1, {0, top * 0.5f, 0}, art::Effect::Explosion);
        BuiltRig built(extra, go);
        TankParts t;
        t.root = &go;
        // These props fill the same record as tanks, so the flags have to tell the hook that there
        // is nothing to drive or fire.
        t.isTank = false;
        t.hasGun = false;
        t.fixedPosition = true;
        t.healthObj = built[art::kPartHealthObj];
        t.blastEffect = built[art::kPartBlastEffect];
        // The search covers the prop's own model, not the rig just added; without such a part
        // destroyObj stays null.
        if (rexo::Transform* figure = go.transform().find(art::kPartDestroyObj))
            t.destroyObj = &figure->gameObject();
        // Runs once for each such prop, as soon as its record is filled, and well before the
        // city's own hook.
        Hook<TankParts>().run(t);
    }

    void vehicles() {
        GameObject& g = group(w_, "Vehicles", root_);
        for (const VehiclePlacement& v : c_.vehicles) {
            GameObject& go = placed(w_, NameOf(v.kind), g, v.position, v.yaw, kLayerVehicles);
            go.setTag(TagOf(v.kind));
            dress(go, art::VehicleModelOf(v.kind, v.variant));
            // A negative loop index means that the vehicle follows none; it must be ruled out
            // before the index is used.
            if (v.loop >= 0) drive(go, v, c_.loops[static_cast<size_t>(v.loop)]);
            // Wandering vehicles are kept to the road by the area mask.
            if (v.wanders) roams(go, kVehicleSpeed, rexo::navAreaBit(kAreaRoad));
            parts_.vehicles.push_back({&go, v.kind, v.loop >= 0, v.wanders});
        }
        // The way points become plain child objects in layout order, and only their group is
        // handed on.
        GameObject& points = group(w_, "VehiclePoints", root_);
        for (Vec3 p : c_.vehicleWaypoints) placed(w_, "Point", points, p, 0, kLayerDefault);
        parts_.vehiclePoints = &points;
    }

    // A vehicle on a loop drives on from the point after its start, round and round.
    void drive(GameObject& go, const VehiclePlacement& v, const std::vector<Vec3>& loop) {
        auto& mover = go.addComponent<rexo::WaypointMover>();
        size_t n = loop.size();
        // Running k from 1 to n puts the start point last: with four points and a start at 2 the
        // order is 3, 0, 1, 2. The modulo wraps the index, and an empty loop adds nothing.
        for (size_t k = 1; k <= n; ++k)
            mover.points.push_back(loop[(static_cast<size_t>(v.loopStart) + k) % n]);
        mover.speed = v.kind == VehicleKind::Boat ? kBoatSpeed : kVehicleSpeed;
        mover.turnSpeed = 120;
        mover.loop = true;
    }

    // Shared by the people placed singly and those of a spawner, so both get the same tag, rig,
    // animator and collider.
    GameObject& person(GameObject& parent, Vec3 at, float degrees, int variant) {
        GameObject& go = placed(w_, "Person", parent, at, degrees, kLayerLife);
        go.setTag(kTagPeople);
        art::PersonRig(variant).build(go);
        go.addComponent<rexo::Animator>().setController(art::PersonAnimator());
        AddBox(go, {0.7f, 1.8f, 0.5f}, {0, 0.9f, 0});
        return go;
    }

    void people() {
        GameObject& g = group(w_, "People", root_);
        for (const PersonPlacement& p : c_.people) {
            GameObject& go = person(g, p.position, p.yaw, p.variant);
            // Walkers get no navigation agent here; the flag stored with them lets the hooks tell
            // the two sorts apart.
            if (!p.walker) roams(go, kPersonSpeed, kPeopleAreas);
            parts_.people.push_back({&go, p.walker});
        }
        for (const PeopleSpawner& s : c_.spawners) {
            GameObject& spawner = placed(w_, "PeopleSpawner", g, s.position, 0, kLayerLife);
            int k = 0;
            for (Vec3 slot : s.slots) {
                // The slot becomes an offset from the spawner, which is the parent. Each person
                // differs in facing and look: the third, k = 2, faces 90 degrees and has variant
                // 2.
                GameObject& go = person(spawner, slot - s.position, k * 45.0f, k);
                roams(go, kPersonSpeed, kPeopleAreas);
                // People from a spawner are listed with all the others, and never as walkers.
                parts_.people.push_back({&go, false});
                ++k;
            }
            parts_.spawners.push_back({&spawner});
        }
    }

    void animals() {
        GameObject& g = group(w_, "Animals", root_);
        for (const AnimalPlacement& a : c_.animals) {
            art::AnimalLook look = art::AnimalLookOf(a.kind);
            GameObject& go = placed(w_, NameOf(a.kind), g, a.position, a.yaw, kLayerLife);
            go.setTag(TagOf(a.kind));
            // The living and the dead look are sibling children, so one can replace the other
            // while the parent keeps its tag, collider and clips.
            GameObject& alive = w_.createObject("Alive", &go.transform());
            alive.transform().setLocalScale(Vec3::one() * look.scale);
            art::DinoRig(*look.plan).build(alive, true);
            GameObject& dead = w_.createObject("Dead", &go.transform(), false);
            dead.transform().setLocalScale(Vec3::one() * look.scale);
            dead.addComponent<rexo::MeshRenderer>(art::DeadAnimalMesh(a.kind));
            auto clips = art::AnimalClipsOf(a.kind);
            auto& player = go.addComponent<rexo::ClipPlayer>();
            player.addClip("WalkNew", clips.walk);
            player.addClip("RunNew", clips.run);
            player.addClip("DieNew", clips.die);
            art::DinoAnchors bounds = art::DinoAnchorsOf(*look.plan);
            // The parent is not scaled, only its two children are, so the collider has to be
            // scaled by hand. Bounds from -1 to 3 at scale 0.5 give a size of 2 and a centre of
            // 0.5.
            AddBox(go, (bounds.boundsMax - bounds.boundsMin) * look.scale,
                   (bounds.boundsMax + bounds.boundsMin) * (0.5f * look.scale));
            parts_.animals.push_back({&go, &go, a.kind, a.speed, a.hunt, a.towardsDino, a.fixAngle});
        }
    }

    // Drones, rocket launchers and robots come from spawn markers; the units whose place sets their start
    // or their look are copied here.
    void army() {
        GameObject& g = group(w_, "Army", root_);
        for (const OpponentPlacement& o : c_.opponents) {
            if (o.kind == OpponentKind::Drone || o.kind == OpponentKind::RocketLauncher ||
                o.kind == OpponentKind::Robot) {
                // For these kinds only the place and facing are built; the record's kind says what
                // is to appear there.
                GameObject& marker = placed(w_, "EnemySpawn", g, o.position, o.yaw, kLayerArmy);
                parts_.enemySpawns.push_back({&marker, o.kind});
                continue;
            }
            // Rival dinosaurs take their template name from the variant, so variant 2 asks for
            // "AttackDino_2"; the other kinds use the common naming function.
            std::string name = o.kind == OpponentKind::RivalDino ? "AttackDino_" + std::to_string(o.variant)
                                                                 : TemplateNameOf(o.kind, o.variant);
            // The unit templates must be registered before the city is built. A unit that comes
            // back null is left out of the record.
            GameObject* unit =
                w_.subsystem<rexo::Templates>().instantiate(name, o.position, yaw(o.yaw), &g.transform());
            if (unit) parts_.opponents.push_back({unit, o.kind, o.autoStart, o.fixedPosition});
        }
    }

    void patrols() {
        GameObject& g = group(w_, "Patrols", root_);
        for (const PatrolPlacement& beat : c_.patrols) {
            CityPatrol patrol;
            for (const PatrolPlacement::Point& p : beat.points) {
                // Points and waits are filled together and stay parallel: wait[i] belongs to
                // points[i].
                patrol.points.emplace_back(&placed(w_, "PatrolPoint", g, p.position, 0, kLayerDefault));
                patrol.wait.push_back(p.wait);
            }
            // The tank starts on the first point of its beat, so a patrol needs at least one.
            // Without a tank the point objects remain in the scene but the patrol is not recorded.
            patrol.tank = w_.subsystem<rexo::Templates>().instantiate(
                kSmallTankTemplate, beat.points.front().position, yaw(beat.yaw), &g.transform());
            if (patrol.tank) parts_.patrols.push_back(std::move(patrol));
        }
    }

    void pickups() {
        GameObject& g = group(w_, "Pickups", root_);
        for (const PickupPlacement& p : c_.pickups) {
            const bool coins = p.kind == PickupKind::Coins;
            GameObject& go = placed(w_, coins ? "CoinPickup" : "EnergyPickup", g, p.position, 0, kLayerProps);
            go.setTag("PickUp");
            // Centred at half its height, the trigger reaches from the ground up to 2.2.
            AddTrigger(go, {1.4f, 2.2f, 1.4f}, {0, 1.1f, 0});
            // A kinematic body takes part in trigger events without falling or being pushed.
            go.addComponent<rexo::Rigidbody>().setKinematic(true);
            // The visible model is a child of its own, so it can be moved or hidden apart from the
            // trigger.
            GameObject& model = placed(w_, "Model", go, p.position + Vec3{0, 1.1f, 0}, 0, kLayerProps);
            model.addComponent<rexo::MeshRenderer>(coins ? art::CoinPickupMesh() : art::EnergyPickupMesh())
                .setBlobShadow(true);
            art::Rig extra;
            extra.addEffect(art::kPartBlast, -1, {0, 1.1f, 0}, art::Effect::Coins);
            ObjectRef effect = BuiltRig(extra, go)[art::kPartBlast];
            parts_.pickups.push_back({&go, &model, effect, p.kind});
        }
    }

    void blastSites() {
        GameObject& g = group(w_, "BlastSites", root_);
        for (const BlastSitePlacement& site : c_.blastSites) {
            GameObject& crate = placed(w_, "BlastCrate", g, site.position, site.yaw, kLayerProps);
            crate.setTag("blastObject");
            crate.addComponent<rexo::MeshRenderer>(art::BlastCrateMesh()).setBlobShadow(true);
            AddBox(crate, {2.4f, 2.4f, 2.4f}, {0, 1.2f, 0});
            // The crate has a solid collider and an ordinary body, so physics can move it.
            crate.addComponent<rexo::Rigidbody>();
            art::Rig extra;
            extra.addEffect(art::kPartBlast, -1, {0, 1.2f, 0}, art::Effect::BigExplosion);
            extra.add(art::kPartArrow, -1, {0, 4.0f, 0}, art::BlastArrowMesh());
            BuiltRig built(extra, crate);
            // The box list starts empty and is filled below, before the whole record is moved into
            // parts_.
            CityBlastSite parts{&crate, built[art::kPartArrow], built[art::kPartBlast], {}};
            for (Vec3 at : site.boxes) {
                // The lift of 0.55 is half the box's 1.1, which rests its underside on the given
                // spot. The boxes hang under the group rather than the crate, so they do not move
                // along with it.
                GameObject& box = placed(w_, "RdxBox", g, at + Vec3{0, 0.55f, 0}, site.yaw, kLayerProps);
                box.setTag("rdxBox");
                box.addComponent<rexo::MeshRenderer>(art::RdxBoxMesh());
                AddTrigger(box, {1.1f, 1.1f, 1.1f}, {});
                // A trigger has no solid contact to rest on, so with gravity the box would fall
                // through the ground.
                box.addComponent<rexo::Rigidbody>().setUseGravity(false);
                parts.boxes.emplace_back(&box);
            }
            parts_.blastSites.push_back(std::move(parts));
        }
    }

    // The level object's own health bar, which rival dinosaurs wear down, high over the square; only the
    // large map shows it.
    void levelHealth() {
        art::Rig bar;
        art::AddHealthBar(bar, 0, 12);
        bar.addEffect(art::kPartBlastEffect, -1, {0, -10, 0}, art::Effect::BigExplosion);
        // Placed relative to the start position, 30 up and 40 along z. The blast hangs 10 lower,
        // at 20 above the start.
        GameObject& holder =
            placed(w_, "LevelHealth", root_, c_.start.position + Vec3{0, 30, 40}, 0, kLayerBigMap);
        BuiltRig built(bar, holder);
        parts_.healthObj = built[art::kPartHealthObj];
        parts_.blastEffect = built[art::kPartBlastEffect];
    }

    World& w_;
    // Must be declared ahead of root_: members are initialised in this order, and the root's name
    // is taken from c_.level.
    const CityLayout& c_;
    const PreparedCity& prepared_;
    GameObject& root_;
    CityParts parts_;
};

}  // namespace

// Names both the template and the root object it builds, so level 3 is "CityLevel_3" in either
// place.
std::string CityTemplateName(int level) {
    return "CityLevel_" + std::to_string(level);
}

GameObject& BuildCity(World& world, const PreparedCity& city) {
    return CityBuild(world, city).run();
}

GameObject& BuildCity(World& world, const CityLayout& city) {
    // The temporary prepared city lives until the call returns, which is long enough because the
    // builder keeps no reference beyond run().
    return BuildCity(world, MakePreparedCity(city));
}

bool BakeCityNavigation(World& world, const CityLayout& city, const std::filesystem::path& cacheDir) {
    // Only the layout's flat patches at height 0 count. Houses and props in the scene are not
    // looked at, so ground they cover must already be missing from the patches.
    rexo::NavGeometry geometry;
    for (const NavPatch& p : city.nav)
        geometry.addRect(p.rect.x0, p.rect.z0, p.rect.x1, p.rect.z1, 0, p.area);
    return world.subsystem<rexo::Navigation>().build(geometry, {}, cacheDir);
}

bool BakeCityNavigation(World& world, const CityLayout& city) {
    return BakeCityNavigation(world, city, rexo::Navigation::defaultCacheDir());
}

void RegisterCityTemplates(World& world) {
    rexo::Templates& templates = world.subsystem<rexo::Templates>();
    for (int level = 1; level <= kLevelCount; ++level) {
        std::string name = CityTemplateName(level);
        // Lets this be called again on the same world: levels that are already registered are
        // passed over.
        if (templates.has(name)) continue;
        // The level is captured by value, because the function can run after the loop variable is
        // gone. The prepared city is fetched inside it, when the template is built rather than
        // when it is registered.
        templates.add(name,
                      [level](World& w) -> GameObject& { return BuildCity(w, TakePreparedCity(w, level)); });
    }
}

}  // namespace game
