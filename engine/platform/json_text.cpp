/*
 * Parses text into a JSON document, turning blank input, excessive nesting and the library's
 * exceptions into a discarded value, with a reason if error is not null.
 */
#include "engine/platform/json_text.h"

namespace rexo {
using nlohmann::json;

json parseJsonText(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return json(json::value_t::discarded);
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return fail("the text is empty");
    bool tooDeep = false;
    json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMostJsonDepth) tooDeep = true;
        // Returning false drops the value but does not stop the parser, so the flag must be
        // checked again after parsing.
        return !tooDeep;
    };
    try {
        json doc = json::parse(text, limit);
        if (tooDeep) return fail("nested more than " + std::to_string(kMostJsonDepth) + " deep");
        return doc;
    } catch (const json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without its code.
        std::string what = e.what();
        size_t at = what.find("] ");
        return fail(at == std::string::npos ? what : what.substr(at + 2));
    }
}

}  // namespace rexo
