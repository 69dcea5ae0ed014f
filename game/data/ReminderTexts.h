#pragma once
// The authored texts of the reminder notifications (data/reminders.json).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ReminderTexts {
    std::vector<std::string> texts;

    // {"reminders": ["...", ...]}: a list of non-empty strings.
    static std::optional<ReminderTexts> Parse(std::string_view text, std::string* error);
    // The shipped file; no texts (and a log line) when it is missing or damaged.
    static ReminderTexts Shipped();
};

}  // namespace game
