/*
 * Builds a list of dinosaurs in which the position of an entry equals its index, the rule that
 * dino() relies on. Parse checks each entry through JsonFields, sorts the list and returns it only
 * when it is complete. Get loads the shipped file once and falls back to generated entries when
 * that fails.
 */
#include "game/data/DinoCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/paths.h"
#include "game/data/DataFile.h"
#include "game/data/JsonFields.h"

namespace game {
namespace {
using nlohmann::json;
}

std::optional<DinoCatalogue> DinoCatalogue::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<DinoCatalogue> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    DinoCatalogue c;
    try {
        json doc = ParseDataJson(text);
        if (!doc.is_object() || !doc.contains("dinos") || !doc["dinos"].is_array())
            return fail("no dinosaur list");
        const json& list = doc["dinos"];
        // Reads one entry more than allowed, so that the size check below notices a list that is
        // too long: of 20 entries 16 are read, and 16 is not 15.
        for (size_t i = 0; i < list.size() && i <= kDinoCount; ++i) {
            const JsonFields f(list[i], "entry " + std::to_string(i + 1) + ": ");
            if (!f.find("index")) f.fail("index", "missing");
            DinoDefinition d;
            d.index = f.integer("index", 0, 0, kDinoCount - 1);
            // Until the index is known an error can only name the entry's position; from here on
            // it names the dinosaur.
            const JsonFields named(list[i], "dinosaur " + std::to_string(d.index) + ": ");
            d.name = named.text("name");
            if (d.name.empty()) named.fail("name", "missing");
            d.body = named.find("body") ? named.text("body") : "rex";
            d.price = named.integer("price", 0, 0, 10'000'000);
            d.health = named.number("health", d.health, 1, 100000);
            d.damage = named.number("damage", d.damage, 0, 100000);
            c.dinos_.push_back(d);
        }
    } catch (const BadField& e) {
        return fail(e.what());
    }
    if (c.dinos_.size() != kDinoCount) return fail("expected 15 dinosaurs");
    std::sort(c.dinos_.begin(), c.dinos_.end(),
              [](const auto& a, const auto& b) { return a.index < b.index; });
    // With exactly 15 sorted entries this finds duplicates and gaps alike: indices 0, 1, 1, 3 put
    // 1 at position 2.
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
        // The first entry is free and the last costs 14000.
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

// An index of -1 gives entry 0 and 20 gives entry 14. The lookup needs all 15 entries, which Parse
// and Defaults provide.
const DinoDefinition& DinoCatalogue::dino(int index) const {
    return dinos_[std::clamp(index, 0, kDinoCount - 1)];
}

}  // namespace game
