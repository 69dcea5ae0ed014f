#pragma once
// Settings: shipped defaults from data/settings.json, overridden from the command line (--set key=value).
// Keys are dotted paths of the JSON file ("app.product_name").
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace rexo {

class Settings {
  public:
    static Settings& global();

    // Reads a JSON file of defaults; a missing or malformed file is logged and leaves the values as they
    // were.
    bool loadFile(const std::filesystem::path& file);
    bool loadJson(std::string_view text, std::string_view origin = "settings");
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace rexo
