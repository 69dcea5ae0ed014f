#pragma once
// Parsing JSON from outside (settings, data files): nested at most kMostJsonDepth deep, so walking the result
// cannot overflow the stack, and with a message that says where the text went wrong.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rexo {

constexpr int kMostJsonDepth = 64;

// The document, or a discarded value (is_discarded()) with the reason in error: "the text is empty",
// "parse error at line 3, column 5: ...", "nested more than 64 deep".
nlohmann::json parseJsonText(std::string_view text, std::string* error);

}  // namespace rexo
