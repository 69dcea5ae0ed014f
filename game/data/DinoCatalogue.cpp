#include "game/data/DinoCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/paths.h"
#include "game/data/DataFile.h"

namespace game {
namespace {
using nlohmann::json;
}

std::optional<DinoCatalogue> DinoCatalogue::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<DinoCatalogue> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("dinos") || !doc["dinos"].is_array())
        return fail("no dinosaur list");
    DinoCatalogue c;
    try {
        for (const json& j : doc["dinos"]) {
            DinoDefinition d;
            d.index = j.at("index").get<int>();
            d.name = j.at("name").get<std::string>();
            d.body = j.value("body", "rex");
            d.price = j.value("price", 0);
            d.health = j.value("health", d.health);
            d.damage = j.value("damage", d.damage);
            c.dinos_.push_back(d);
        }
    } catch (const json::exception& e) {
        return fail(e.what());
    }
    if (c.dinos_.size() != kDinoCount) return fail("expected 15 dinosaurs");
    std::sort(c.dinos_.begin(), c.dinos_.end(),
              [](const auto& a, const auto& b) { return a.index < b.index; });
    for (int i = 0; i < kDinoCount; ++i)
        if (c.dinos_[i].index != i) return fail("dinosaurs must be indexed 0 to 14");
    return c;
}

std::optional<DinoCatalogue> DinoCatalogue::Load(const std::filesystem::path& file) {
    return LoadDataFile<DinoCatalogue>(file, "dinos");
}

DinoCatalogue DinoCatalogue::Defaults() {
    DinoCatalogue c;
    for (int i = 0; i < kDinoCount; ++i) {
        DinoDefinition d;
        d.index = i;
        d.name = "Dino " + std::to_string(i + 1);
        d.price = i * 1000;
        c.dinos_.push_back(d);
    }
    return c;
}

const DinoCatalogue& DinoCatalogue::Get() {
    static const DinoCatalogue catalogue = [] {
        auto c = Load(rexo::paths::assetDir() / "dinos.json");
        return c ? *c : Defaults();
    }();
    return catalogue;
}

const DinoDefinition& DinoCatalogue::dino(int index) const {
    return dinos_[std::clamp(index, 0, kDinoCount - 1)];
}

}  // namespace game
