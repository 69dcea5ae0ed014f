#pragma once
// Keeps the plate drawn behind each in-level mission row only while that row exists and is switched on:
// the level removes the rows it does not use, and their plates are siblings drawn beneath them.
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace game {

class RowPlates : public rexo::Behaviour {
  public:
    // (row, plate) pairs.
    std::vector<std::pair<rexo::Ref<rexo::GameObject>, rexo::Ref<rexo::GameObject>>> rows;

  protected:
    void LateUpdate() override {
        for (auto& [row, plate] : rows)
            if (rexo::GameObject* p = plate.get()) p->setActive(row && row->activeSelf());
    }
};

}  // namespace game
