// The scene hooks put the contact handler's parts onto what the builders make.
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/level/DinoObjCollider.h"
#include "game/level/SmashBehaviours.h"
#include "game/level/Text_Up.h"
#include "game/level/smash_fixture.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/SceneHook.h"

namespace smash {
namespace {

class SmashBehavioursTest : public SmashTest {
  protected:
    SmashBehavioursTest() {
        // The constructor runs for every test, but a function's static is initialised once, so the
        // hooks are registered a single time per process and not stacked up.
        static const bool registered = (game::RegisterSmashBehaviours(), true);
        (void)registered;
    }
};

// Fills in by hand the parts of a LevelScene that the hook reads, then runs it. The main body must
// get a DinoCollider wired to the interface's damage text, the extra collider the lighter
// DinoObjCollider, and the given reward layer its spawner.
TEST_F(SmashBehavioursTest, LevelBodiesGetCollidersAndTheInterfaceItsMarkers) {
    game::LevelScene level;
    level.bodies[0].body = &w.make("Dino");
    level.bodies[0].extraColliders = {&w.make("Tail")};
    level.hud.damageTxt = &w.make("Damage").addComponent<rexo::Text>();
    level.hud.rewardLayer = &w.make("Rewards");
    game::Hook<game::LevelScene>().run(level);

    auto* main = level.bodies[0].body->getComponent<game::DinoCollider>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Text_ScoreInGame.get(), level.hud.damageTxt.get());
    EXPECT_TRUE(level.bodies[0].extraColliders[0]->getComponent<game::DinoObjCollider>());
    EXPECT_TRUE(level.hud.rewardLayer->getComponent<game::Text_Up>());
}

// Here the reward layer is left unset and a canvas is supplied instead. The canvas starts without
// children, so the layer the hook makes must be child 0.
TEST_F(SmashBehavioursTest, WithoutARewardLayerMarkersGetOneOverTheCanvas) {
    game::LevelScene level;
    level.canvas = &w.make("Canvas");
    level.canvas->addComponent<rexo::UiRect>();
    game::Hook<game::LevelScene>().run(level);
    rexo::Transform* layer = level.canvas->transform().child(0);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->gameObject().getComponent<game::Text_Up>());
}

}  // namespace
}  // namespace smash
