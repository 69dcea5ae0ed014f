#pragma once
// Checked reading of one object of a data file: every value has a kind and a range, and every complaint
// names the object's place ("level 7: layout.") and the key, so a bad file says exactly what is wrong.
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace game {

struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonFields {
  public:
    // Throws BadField when `object` is not a JSON object.
    JsonFields(const nlohmann::json& object, std::string where);

    const nlohmann::json* find(const char* key) const;
    // The value of key within [least, most], or fallback when the key is absent.
    int integer(const char* key, int fallback, int least = std::numeric_limits<int>::min(),
                int most = std::numeric_limits<int>::max()) const;
    float number(const char* key, float fallback, float least, float most) const;
    std::string text(const char* key) const;
    const nlohmann::json& array(const char* key, size_t most) const;
    JsonFields object(const char* key) const;
    // A whole number within [least, most] given as `value` (an entry of a list read with array()).
    int integerAt(const std::string& key, const nlohmann::json& value, int least, int most) const;
    [[noreturn]] void fail(const std::string& key, const std::string& why) const;

  private:
    const nlohmann::json& object_;
    std::string where_;
};

// Parses a data file's text (see rexo::parseJsonText); throws BadField saying why when it is not usable JSON.
nlohmann::json ParseDataJson(std::string_view text);

}  // namespace game
