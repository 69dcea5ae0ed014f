/*
 * Reads values out of one JSON object and throws BadField at the first one of the wrong kind or
 * range. The getters look the key up with find, check the value and complain through fail, which
 * puts the object's place before the key. An absent key gives a fallback or an empty value, but a
 * key holding null counts as present and is refused. The object is held by reference, so the
 * parsed document must outlive its readers.
 */
#include "game/data/JsonFields.h"

#include <cmath>

#include "engine/platform/json_text.h"

namespace game {
using nlohmann::json;

namespace {
// "7 is out of range (at least 1)", "1e+30 is out of range (32..80)".
std::string outOfRange(const json& v, double least, double most) {
    auto show = [](double d) {
        std::string t = std::to_string(d);
        // to_string writes six decimals: "0.500000" becomes "0.5", and "32.000000" becomes "32."
        // and then "32".
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t;
    };
    std::string bounds =
        most >= std::numeric_limits<int>::max() ? "at least " + show(least) : show(least) + ".." + show(most);
    return v.dump() + " is out of range (" + bounds + ")";
}
}  // namespace

JsonFields::JsonFields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) throw BadField(where_ + " is not an object");
}

const json* JsonFields::find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// A value such as 7.0 is refused, because the parser stores it as a floating-point number. most
// must not be negative, since it is converted to an unsigned type below.
int JsonFields::integerAt(const std::string& key, const json& v, int least, int most) const {
    if (!v.is_number_integer()) fail(key, "expected a whole number");
    // Read through the widest type of the value's own sign, so no conversion overflows.
    bool inRange =
        v.is_number_unsigned()
            ? v.get<unsigned long long>() <= static_cast<unsigned long long>(most) &&
                  (least <= 0 || v.get<unsigned long long>() >= static_cast<unsigned long long>(least))
            : v.get<long long>() >= least && v.get<long long>() <= most;
    if (!inRange) fail(key, outOfRange(v, least, most));
    return static_cast<int>(v.get<long long>());
}

// The fallback is returned as given, without the range check.
int JsonFields::integer(const char* key, int fallback, int least, int most) const {
    const json* v = find(key);
    return v ? integerAt(key, *v, least, most) : fallback;
}

float JsonFields::number(const char* key, float fallback, float least, float most) const {
    const json* v = find(key);
    if (!v) return fallback;
    if (!v->is_number()) fail(key, "expected a number");
    double d = v->get<double>();
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(d >= least && d <= most)) fail(key, outOfRange(*v, least, most));
    return static_cast<float>(d);
}

std::string JsonFields::text(const char* key) const {
    const json* v = find(key);
    if (!v) return "";
    if (!v->is_string()) fail(key, "expected a text");
    return v->get<std::string>();
}

const json& JsonFields::array(const char* key, size_t most) const {
    // Static because a reference to it is returned and must stay valid after the call.
    static const json empty = json::array();
    const json* v = find(key);
    if (!v) return empty;
    if (!v->is_array()) fail(key, "expected a list");
    if (v->size() > most) fail(key, "more than " + std::to_string(most) + " entries");
    return *v;
}

// The place grows with each step down: "level 7: " and the key "layout" give "level 7: layout.".
// An absent object reads as an empty one, so its fields take their fallbacks.
JsonFields JsonFields::object(const char* key) const {
    static const json empty = json::object();
    const json* v = find(key);
    return JsonFields(v ? *v : empty, where_ + key + ".");
}

void JsonFields::fail(const std::string& key, const std::string& why) const {
    throw BadField(where_ + key + ": " + why);
}

json ParseDataJson(std::string_view text) {
    std::string why;
    json doc = rexo::parseJsonText(text, &why);
    // Turns the parser's discarded result into BadField, so callers handle broken JSON and bad
    // fields in one catch.
    if (doc.is_discarded()) throw BadField(why);
    return doc;
}

}  // namespace game
