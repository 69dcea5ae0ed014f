#pragma once
// The persistent key-value store: string keys holding a 32-bit integer or a string. An absent integer reads
// as 0 (or the caller's default), an absent string as "" (or the caller's default); a key holding the other
// kind reads as absent. Every write takes effect for the next read at once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rexo {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual int32_t getInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
};

// The store that the game reads and writes (an in-memory one until the app installs the file store).
class Prefs {
  public:
    static KeyValueStore& store();
    static void install(std::unique_ptr<KeyValueStore> store);

    static bool HasKey(std::string_view k) { return store().hasKey(k); }
    static int32_t GetInt(std::string_view k, int32_t fallback = 0) { return store().getInt(k, fallback); }
    static void SetInt(std::string_view k, int32_t v) { store().setInt(k, v); }
    static std::string GetString(std::string_view k, std::string_view fallback = "") {
        return store().getString(k, fallback);
    }
    static void SetString(std::string_view k, std::string_view v) { store().setString(k, v); }
    static void DeleteKey(std::string_view k) { store().deleteKey(k); }
};

}  // namespace rexo
