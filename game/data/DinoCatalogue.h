#pragma once
// The 15 playable dinosaurs, read once from data/dinos.json: name and price shown by the selection page, the
// body plan of the art kit, and the body's full health and damage per hit.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Counts.h"

namespace game {

struct DinoDefinition {
    int index = 0;
    std::string name;
    std::string body;  // body plan key of the art kit ("rex", "trihorn" ...)
    int price = 0;
    float health = 100;  // DinoMainHealth of the body
    float damage = 10;   // MakeDamage of the body
};

class DinoCatalogue {
  public:
    // The shipped catalogue; a missing or damaged file is logged and gives default entries.
    static const DinoCatalogue& Get();
    static std::optional<DinoCatalogue> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<DinoCatalogue> Load(const std::filesystem::path& file);

    // Entry by catalogue index 0..14 (clamped into that range).
    const DinoDefinition& dino(int index) const;
    const std::vector<DinoDefinition>& dinos() const { return dinos_; }

  private:
    static DinoCatalogue Defaults();
    std::vector<DinoDefinition> dinos_;
};

}  // namespace game
