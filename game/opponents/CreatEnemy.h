#pragma once
// A spawn marker: when the level is loaded it copies one opponent of its kind from the stored templates
// ("Soldier", "Tanker", "Jeep Launcher", "Drone", "Robot_1".."Robot_6" at random, "AttackDino") at its own
// place and orientation, as its child.
//
// `CreatEnemy` and `e_ObjType` are spelled as the scene names them.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

class CreatEnemy : public rexo::Behaviour {
  public:
    enum class e_ObjType {
        Soldier = 0,
        Tanker = 1,
        RocketLauncher = 2,
        Drone = 3,
        Robot = 4,
        AttackDino = 5
    };
    static constexpr int kRobotModels = 6;

    e_ObjType m_ObjType = e_ObjType::Soldier;
    rexo::Ref<rexo::GameObject> _obj;  // the spawned soldier

    // The template a kind is copied from; robots draw their model.
    static std::string TemplateOf(e_ObjType kind);

  protected:
    void Awake() override;
};

}  // namespace game
