/*
 * Turns a marker's kind into a template name and, on waking, places a copy of that template under
 * the marker.
 */
#include "game/opponents/CreatEnemy.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"

namespace game {

std::string CreatEnemy::TemplateOf(e_ObjType kind) {
    // The order must match the values of e_ObjType, which index this table: RocketLauncher is 2
    // and gives "Jeep Launcher".
    static constexpr std::array<const char*, 6> kTemplates{"Soldier", "Tanker", "Jeep Launcher",
                                                           "Drone",   "Robot_", "AttackDino"};
    std::string name = kTemplates[static_cast<size_t>(kind)];
    if (kind == e_ObjType::Robot) {
        // The upper bound is exclusive, so the + 1 keeps model 6 in the draw.
        const int n = rexo::Random::range(1, kRobotModels + 1);
        rexo::log::info("army", "---- Rand Robot :::: " + std::to_string(n));
        name += std::to_string(n);
    }
    return name;
}

void CreatEnemy::Awake() {
    rexo::GameObject* unit = world().subsystem<rexo::Templates>().instantiate(
        TemplateOf(m_ObjType), transform().position(), transform().rotation(), &transform());
    // Other kinds leave _obj empty.
    if (unit && m_ObjType == e_ObjType::Soldier) _obj = unit;
}

}  // namespace game
