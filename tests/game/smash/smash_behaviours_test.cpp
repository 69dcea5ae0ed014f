// The scene hooks put the contact handler's parts onto what the builders make.
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/level/DinoObjCollider.h"
#include "game/level/SmashBehaviours.h"
#include "game/level/Text_Up.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"
#include "game/scenes/SceneHooks.h"
#include "smash_fixture.h"

namespace smash {
namespace {

class SmashBehavioursTest : public SmashTest {
  protected:
    // The hooks are global, so registering again for each test could attach the behaviours more
    // than once. The function-local static runs the registration for the first fixture only, and
    // the comma expression gives it a value to store.
    SmashBehavioursTest() {
        static const bool registered = (game::RegisterSmashBehaviours(), true);
        (void)registered;
    }
};

TEST_F(SmashBehavioursTest, LevelBodiesGetCollidersAndTheInterfaceItsMarkers) {
    game::LevelScene level;
    level.bodies[0].body = &w.make("Dino");
    level.bodies[0].extraColliders = {&w.make("Tail")};
    level.hud.damageTxt = &w.make("Damage").addComponent<rexo::Text>();
    level.hud.rewardLayer = &w.make("Rewards");
    // Runs the registered hooks directly on hand-made parts, without building a real level. The
    // main body and its extra collider object are expected to receive different components.
    game::Hooks().level.run(level);

    auto* main = level.bodies[0].body->getComponent<game::DinoCollider>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Text_ScoreInGame.get(), level.hud.damageTxt.get());
    EXPECT_TRUE(level.bodies[0].extraColliders[0]->getComponent<game::DinoObjCollider>());
    EXPECT_TRUE(level.hud.rewardLayer->getComponent<game::Text_Up>());
}

TEST_F(SmashBehavioursTest, WithoutARewardLayerMarkersGetOneOverTheCanvas) {
    game::LevelScene level;
    level.canvas = &w.make("Canvas");
    level.canvas->addComponent<rexo::UiRect>();
    game::Hooks().level.run(level);
    // The canvas had no children before the hooks ran, so child 0 can only be the layer they
    // added.
    rexo::Transform* layer = level.canvas->transform().child(0);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->gameObject().getComponent<game::Text_Up>());
}

// The bench is the counterexample among the props: only the hydrant gets a BarrelBlast. For the
// animal, the component sits on the outer object and refers to the model beneath it.
TEST_F(SmashBehavioursTest, CityThingsAndSoldiersGetTheirBehaviours) {
    game::CityParts city;
    city.props = {{&w.make("Hydrant"), game::PropKind::Hydrant}, {&w.make("Bench"), game::PropKind::Bench}};
    rexo::GameObject& stag = w.make("Stag");
    city.animals = {{&stag, &w.make("Animal", &stag.transform()), game::AnimalKind::Stag}};
    // The flag decides the behaviour: true leads to PeopleRunning, false to NaviMeshManager.
    city.people = {{&w.make("Walker"), true}, {&w.make("Wanderer"), false}};
    game::Hooks().city.run(city);
    game::SoldierParts soldier;
    soldier.root = &w.make("Soldier");
    game::Hooks().soldier.run(soldier);

    EXPECT_TRUE(city.props[0].object->getComponent<game::BarrelBlast>());
    EXPECT_FALSE(city.props[1].object->getComponent<game::BarrelBlast>());
    EXPECT_EQ(stag.getComponent<game::RoamAnim1>()->Animal1.get(), city.animals[0].model.get());
    EXPECT_TRUE(city.people[0].object->getComponent<game::PeopleRunning>());
    EXPECT_TRUE(city.people[1].object->getComponent<game::NaviMeshManager>());
    EXPECT_TRUE(soldier.root->getComponent<game::SoldierController>());
}

}  // namespace
}  // namespace smash
