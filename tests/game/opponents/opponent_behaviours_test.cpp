// The scene hooks put the opponents' and the city's live behaviours onto what the builders make.
#include "game/level/smash_fixture.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/OpponentBehaviours.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitParts.h"

namespace smash {
namespace {

// Fills the parts structs by hand with bare objects, runs the scene hooks over them and checks
// which behaviour component lands on which object. The constructor registers the behaviours first,
// since the hooks run in the test are expected to attach them.
class OpponentBehavioursTest : public SmashTest {
  protected:
    OpponentBehavioursTest() {
        // The comma expression gives the call a value to initialise a function-local static with,
        // so registration runs once per process however many fixture objects are built.
        static const bool registered = (game::RegisterOpponentBehaviours(), true);
        (void)registered;
    }
};

TEST_F(OpponentBehavioursTest, CityThingsAndSoldiersGetTheirBehaviours) {
    game::CityParts city;
    city.root = &w.make("CityLevel_1");
    city.healthObj = &w.make("HealthObj");
    city.levelHealth = 70;
    city.props = {{&w.make("Hydrant"), game::PropKind::Hydrant, {}},
                  {&w.make("Bench"), game::PropKind::Bench, {}}};
    rexo::GameObject& stag = w.make("Stag");
    // The animal is a parent with its model as a child: the roaming behaviour goes on the parent
    // and its Animal1 must point at the child.
    city.animals = {{&stag, &w.make("Animal", &stag.transform()), game::AnimalKind::Stag}};
    // The flag picks the behaviour: true gives PeopleRunning, false NaviMeshManager.
    city.people = {{&w.make("Walker"), true}, {&w.make("Wanderer"), false}};
    game::Hook<game::CityParts>().run(city);
    game::SoldierParts soldier;
    soldier.root = &w.make("Soldier");
    game::Hook<game::SoldierParts>().run(soldier);

    EXPECT_TRUE(city.props[0].object->getComponent<game::BarrelBlast>());
    auto* levelHealth = city.root->getComponent<game::LevelInfo>();
    ASSERT_TRUE(levelHealth);
    EXPECT_EQ(levelHealth->mg_HealthObj.get(), city.healthObj.get());
    EXPECT_FLOAT_EQ(levelHealth->mf_Health, 70);
    // The bench is the counter-case: being a prop is not enough to get a BarrelBlast.
    EXPECT_FALSE(city.props[1].object->getComponent<game::BarrelBlast>());
    EXPECT_EQ(stag.getComponent<game::RoamAnim1>()->Animal1.get(), city.animals[0].model.get());
    EXPECT_TRUE(city.people[0].object->getComponent<game::PeopleRunning>());
    EXPECT_TRUE(city.people[1].object->getComponent<game::NaviMeshManager>());
    EXPECT_TRUE(soldier.root->getComponent<game::SoldierController>());
}

}  // namespace
}  // namespace smash
