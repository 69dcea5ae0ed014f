/*
 * Turns the reminder JSON into a list of texts, all or nothing: Parse checks the document, and
 * Shipped feeds it the asset file through LoadDataFile and falls back to an empty list.
 */
#include "game/data/ReminderTexts.h"

#include <nlohmann/json.hpp>

#include "engine/platform/paths.h"
#include "game/data/DataFile.h"

namespace game {

std::optional<ReminderTexts> ReminderTexts::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<ReminderTexts> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // With exceptions off, malformed JSON gives a discarded value that is no object, so it ends in
    // the "no reminder list" failure below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    auto list = doc.is_object() ? doc.find("reminders") : doc.end();
    if (list == doc.end() || !list->is_array()) return fail("no reminder list");
    ReminderTexts r;
    for (const auto& t : *list) {
        // One bad entry rejects the whole list, while an empty array passes.
        if (!t.is_string() || t.get_ref<const std::string&>().empty())
            return fail("every reminder must be a text that is not empty");
        r.texts.push_back(t.get<std::string>());
    }
    return r;
}

ReminderTexts ReminderTexts::Shipped() {
    return LoadDataFile<ReminderTexts>(rexo::paths::assetDir() / "reminders.json", "reminders")
        .value_or(ReminderTexts{});
}

}  // namespace game
