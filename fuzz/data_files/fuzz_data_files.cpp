// The shipped data files (level table, dinosaur catalogue, reminder texts, configuration record): each parser
// gets the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "game/data/Ad_Configs.h"
#include "game/data/DinoCatalogue.h"
#include "game/data/LevelTable.h"
#include "game/data/ReminderTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rexo::log::setEnabled(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (auto levels = game::LevelTable::Parse(text, &why))
        for (const game::LevelDefinition& level : levels->levels()) (void)level.mission.TargetCount;
    game::DinoCatalogue::Parse(text, &why);
    game::ReminderTexts::Parse(text, &why);
    game::Ad_Configs::Parse(text, &why);
    return 0;
}
