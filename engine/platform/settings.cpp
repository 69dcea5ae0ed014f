/*
 * Keeps settings as one flat map from dotted key to text and converts the text on each typed read.
 * loadFile passes the whole file to loadJson, which parses it and flattens it into the map. Loads
 * and set write to the same map and the last write of a key wins, so overrides have to come after
 * the load they override.
 */
#include "engine/platform/settings.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/json_text.h"
#include "engine/platform/log.h"

namespace rexo {
namespace {
void flatten(const nlohmann::json& j, const std::string& prefix,
             std::map<std::string, std::string, std::less<>>& out) {
    if (j.is_object()) {
        // {"app":{"size":3}} is stored as "app.size" with the text "3"; an empty object adds no
        // key.
        for (auto& [k, v] : j.items()) flatten(v, prefix.empty() ? k : prefix + "." + k, out);
    } else if (j.is_string()) {
        // get drops the quotes that dump would leave around a string.
        out[prefix] = j.get<std::string>();
    } else if (!j.is_null()) {
        // Numbers, booleans and arrays keep their JSON text, so true becomes the "true" that
        // getBool compares with. A null is skipped and leaves an earlier value in place.
        out[prefix] = j.dump();
    }
}
}  // namespace

Settings& Settings::global() {
    static Settings s;
    return s;
}

bool Settings::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        log::warn("settings", "cannot read " + file.string() + "; using built-in defaults");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return loadJson(ss.str(), file.string());
}

bool Settings::loadJson(std::string_view text, std::string_view origin) {
    std::string why = "not an object";
    nlohmann::json j = parseJsonText(text, &why);
    if (j.is_discarded() || !j.is_object()) {
        log::warn("settings",
                  std::string(origin) + " is not a valid JSON object (" + why + "); its values are ignored");
        return false;
    }
    flatten(j, "", values_);
    return true;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    int v = fallback;
    const std::string& s = it->second;
    // from_chars accepts a leading number, so "12.5" gives 12; "abc" or a number beyond int's
    // range gives the fallback.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    try {
        size_t used = 0;
        float v = std::stof(it->second, &used);
        // Trailing text as in "1.5x" fails the length test, and "inf" or "nan", which stof
        // accepts, fails isfinite. Text without a number makes stof throw, which also ends in the
        // fallback.
        return used == it->second.size() && std::isfinite(v) ? v : fallback;
    } catch (...) {
        return fallback;
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second == "true" || it->second == "1") return true;
    if (it->second == "false" || it->second == "0") return false;
    return fallback;
}

}  // namespace rexo
