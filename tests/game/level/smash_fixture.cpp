/*
 * Builds the small scene that the contact tests share and the helpers that inspect it. The
 * constructor clears the static counters, registers the marker template, and then makes the
 * ground, camera, marker spawner, dinosaur records, the two colliders and finally one prop for
 * each distinct tag in the contact branches. Tests pass a prop to a collider and look at what
 * changed on it, in the counters or under the spawner.
 */
#include "game/level/smash_fixture.h"

#include "engine/anim/animator.h"
#include "engine/core/prefab.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/waypoint_mover.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/Layers.h"
#include "game/level/ContactBranches.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/TextUPtween.h"
#include "game/level/Text_Up.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/OpponentBehaviours.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"

namespace smash {

using game::DinoCollider;

SmashTest::SmashTest() {
    game::RegisterOpponentContactSteps();
    // These are statics that keep their values from one test to the next, so a test would
    // otherwise start with the kills of the last.
    for (int* counter : {&DinoCollider::Count_Soldier, &DinoCollider::Count_Tanker,
                         &DinoCollider::Count_Statue, &DinoCollider::Count_Boats, &DinoCollider::Count_Robots,
                         &DinoCollider::Count_Drones, &DinoCollider::Count_AttackDinos})
        *counter = 0;
    DinoCollider::DamageScore = 0;
    DinoCollider::LevelDamage = 0;

    w->subsystem<rexo::Templates>().add(kMarkerTemplate, [](rexo::World& world) -> rexo::GameObject& {
        // Made inactive so that the flight flag is in place before a copy is activated.
        rexo::GameObject& marker = world.createObject("Marker", nullptr, false);
        marker.addComponent<rexo::UiRect>();
        marker.addComponent<rexo::Text>().text = "+";
        marker.addComponent<game::TextUPtween>().Is_Pos1 = true;
        return marker;
    });

    rexo::GameObject& ground = w.make("ground");
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<rexo::BoxCollider>().setSize({400, 1, 400});

    rexo::GameObject& cam = w.make("Camera");
    // Marker positions depend on this camera's projection; it looks at the origin from above and
    // behind, so points near the origin are on screen.
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 20, -40});
    cam.transform().lookAt({0, 0, 0});
    cam.addComponent<rexo::Camera>();

    rexo::GameObject& ui = w.make("RewardMarkers");
    // The rectangle's size is the scale by which viewport positions become marker positions.
    ui.addComponent<rexo::UiRect>().place({0, 0}, {0, 0}, {1280, 720});
    spawner = &ui.addComponent<game::Text_Up>();
    // The spawner finds its template by this name, which has to equal the one registered above.
    spawner->MainText2.name = kMarkerTemplate;

    // Inactive, so that their level creation does not run: only their records are used.
    rexo::GameObject& dinoRoot = w.make("DinoController", nullptr, false);
    controller = &dinoRoot.addComponent<game::DinoController>();
    controller->DinoMovement = kMovement;
    game::DinoController::myScript = controller;
    rexo::GameObject& dinoBody = w.make("Dino", nullptr, false);
    dino = &dinoBody.addComponent<game::Dino_Obj>();
    game::Dino_Obj::mee = dino;

    // The order of these two matters: the collider created last becomes the shared instance that
    // receives the kill scores, and that has to be the bullet.
    body = &w.make("DinoBody").addComponent<DinoCollider>();
    rexo::GameObject& shot = w.make("Bullet");
    shot.setLayer(game::kLayerKnocked);
    bullet = &shot.addComponent<DinoCollider>();

    // Places the props in a row 4 units apart: x is raised before use, so the first stands at -96
    // and the next at -92. A tag with several branches gets one prop and takes one place.
    float x = -100;
    for (const game::ContactBranch& branch : game::ContactBranches()) {
        const std::string tag(branch.tag);
        if (!props_.count(tag)) props_[tag] = &makeProp(tag, {x += 4, 0.5f, 30});
    }
}

rexo::GameObject& SmashTest::makeProp(const std::string& tag, rexo::Vec3 at) {
    rexo::GameObject& obj = w.make(tag);
    obj.setTag(tag);
    obj.transform().setPosition(at);
    obj.addComponent<rexo::BoxCollider>();
    // One child starts hidden and the other shown, so a contact that switches either of them
    // leaves a visible difference.
    w.make("child0", &obj.transform(), false);
    w.make("child1", &obj.transform());
    if (tag == "Hydrant") obj.addComponent<game::BarrelBlast>();
    if (tag == "Soldier") obj.addComponent<game::SoldierController>();
    if (tag == "People") obj.addComponent<game::PeopleRunning>();
    if (tag == "Vehicle" || tag == "boat" || tag == "schoolAsset") {
        obj.addComponent<rexo::NavMeshAgent>();
        obj.addComponent<game::NaviMeshManager>();
    }
    if (tag == "People") obj.addComponent<rexo::NavMeshAgent>();
    // The route runs from the prop's own place to a point 50 further along z, here from z = 30 to
    // z = 80.
    if (tag == "Vehicle") obj.addComponent<rexo::WaypointMover>().points = {at, at + rexo::Vec3{0, 0, 50}};
    if (tag == "People" || tag == "Vehicle") obj.addComponent<rexo::Animator>();
    static const char* const kAnimals[] = {"Stag",       "Zebra", "Sheep", "DinoChild2",
                                           "DinoChild1", "Bear",  "Cow"};
    // An animal roams by itself: the script's Animal1 is the prop that carries it.
    for (const char* animal : kAnimals)
        if (tag == animal) obj.addComponent<game::RoamAnim1>().Animal1 = &obj;
    return obj;
}

bool SmashTest::isFree(const rexo::GameObject& obj) const {
    // Props are made without a rigid body, so having one means that a contact has added it.
    return obj.getComponent<rexo::Rigidbody>() == nullptr;
}

int SmashTest::markerCount() const {
    // Counts direct children of the spawner, so objects that a test puts there itself are
    // included.
    return spawner->transform().childCount();
}

}  // namespace smash
