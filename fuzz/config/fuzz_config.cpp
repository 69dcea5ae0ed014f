// Feeds arbitrary documents to the remote configuration reader: parse, the location rule, then every section
// applied to a fresh record. Besides the sanitizers it checks what must hold whatever the file says.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/Ad_Configs.h"
#include "game/services/ConfigFile.h"

namespace {

struct CountingEffects : game::ConfigFileEffects {
    size_t pictures = 0;
    int rebuilds = 0;
    void RotationListsChanged() override { ++rebuilds; }
    void MoreGamesPictures(size_t count) override { pictures = count; }
};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = game::ParseConfigDocument(text);
    if (!doc) return 0;
    pugi::xml_node root = game::GameDataOf(*doc);
    check(std::string_view(root.name()) == "GameData");
    (void)game::ReadLocationRule(root);

    game::Ad_Configs record;
    CountingEffects effects;
    game::ConfigFileOutcome outcome = game::ApplyConfigFile(root, record, effects);
    check(outcome.applied == outcome.stoppedAt.empty());
    check(record.GiftBoxCoinsList.size() % 20 == 0);
    check(record.MgImgLinkList.size() <= 10 && record.MgLinkToList.size() <= record.MgImgLinkList.size());
    check(effects.pictures == record.MgImgLinkList.size());
    check(effects.rebuilds <= 1);
    if (outcome.applied)
        check(effects.rebuilds == 1 && !record.RotationAdsList.empty() &&
              !record.RotationVideoAdsList.empty());
    return 0;
}
