#pragma once
// A small city for the contact handler: a ground, one object of each tag (with the children and components
// the scene gives them), the dinosaur's record and controller, a body collider and a layer-15 checker (a
// projectile), a camera and the reward marker spawner.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "game/level/DinoCollider.h"
#include "support/test_world.h"

namespace game {
class DinoController;
class Dino_Obj;
class Text_Up;
}  // namespace game

namespace smash {

class SmashTest : public ::testing::Test {
  protected:
    static constexpr const char* kMarkerTemplate = "TestRewardMarker";

    SmashTest();

    // The object of a tag (the one made for it at set-up).
    rexo::GameObject& prop(const std::string& tag) { return *props_.at(tag); }
    // Every collider contact in this fixture goes through here, as a physics contact would.
    void touch(game::DinoCollider& checker, const std::string& tag) { checker.CollionChecker(prop(tag)); }
    bool isFree(const rexo::GameObject& obj) const;
    int markerCount() const;

    rexo::testing::TestWorld w;
    game::DinoController* controller = nullptr;
    game::Dino_Obj* dino = nullptr;
    game::DinoCollider* body = nullptr;    // the dinosaur's body, layer 0
    game::DinoCollider* bullet = nullptr;  // a projectile, layer 15, created last (so myScript)
    game::Text_Up* spawner = nullptr;
    static constexpr rexo::Vec3 kMovement{10, 0, 0};  // the dinosaur walks along +x

  private:
    rexo::GameObject& makeProp(const std::string& tag, rexo::Vec3 at);
    std::map<std::string, rexo::GameObject*> props_;
};

}  // namespace smash
