#pragma once
// The five element groups of a page's entry animation (game/ui/EntryAnimation.h), filled by the builders.
#include <vector>

#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

struct EntryGroups {
    std::vector<rexo::Ref<rexo::GameObject>> movefrom_obj, scalefrom_obj, fromLeft_obj, fromDown_obj,
        fromRight_obj;
};

}  // namespace game
