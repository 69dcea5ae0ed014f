/*
 * Implements the key-value interface on one ordered map whose values are either an integer or a
 * string. Reads look the key up and fall back when it is absent or holds the other kind; nothing
 * outlives the object.
 */
#pragma once
// A store kept in memory, for tests.
#include <map>
#include <variant>

#include "engine/store/kv_store.h"

namespace rexo {

class MemoryStore final : public KeyValueStore {
  public:
    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    ValueKind kindOf(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return ValueKind::Missing;
        return std::holds_alternative<int32_t>(it->second) ? ValueKind::Int : ValueKind::String;
    }
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        // get_if gives null when the key holds a string, so the wrong kind reads as absent.
        const int32_t* v = std::get_if<int32_t>(&it->second);
        return v ? *v : fallback;
    }
    // Assigning replaces the kind as well as the value.
    void setInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
    std::string getString(std::string_view key, std::string_view fallback = "") const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::string(fallback);
        const std::string* v = std::get_if<std::string>(&it->second);
        return v ? *v : std::string(fallback);
    }
    void setString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    void deleteKey(std::string_view key) override {
        // Looked up first because erasing directly by string_view needs C++23.
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
    }

  private:
    // std::less<> lets find() compare a string_view without building a std::string.
    std::map<std::string, std::variant<int32_t, std::string>, std::less<>> values_;
};

}  // namespace rexo
