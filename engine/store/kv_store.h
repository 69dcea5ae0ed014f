#pragma once
// The persistent key-value store: string keys holding a 32-bit integer or a string. An absent integer reads
// as 0 (or the caller's default), an absent string as "" (or the caller's default); a key holding the other
// kind reads as absent. Every write takes effect for the next read at once.
//
// The game goes through Prefs, which also refuses integers outside 32 bits (with an error in the log, the
// stored value kept) and logs a key that holds the wrong kind, treating it as missing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rexo {

// What a key holds. An integer of a file that does not fit 32 bits is Missing: it cannot be read as one.
enum class ValueKind { Missing, Int, String };

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual ValueKind kindOf(std::string_view key) const = 0;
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

    // True for a key holding either kind.
    static bool HasKey(std::string_view k) { return store().hasKey(k); }
    // True for a key holding an integer (or a string); a key holding the other kind is logged and counts as
    // missing, so that the caller writes it afresh.
    static bool HasInt(std::string_view k) { return expect(k, ValueKind::Int); }
    static bool HasString(std::string_view k) { return expect(k, ValueKind::String); }
    // The caller's default for a missing key, and (logged) for a key holding the other kind.
    static int32_t GetInt(std::string_view k, int32_t fallback = 0) {
        return expect(k, ValueKind::Int) ? store().getInt(k, fallback) : fallback;
    }
    static std::string GetString(std::string_view k, std::string_view fallback = "") {
        return expect(k, ValueKind::String) ? store().getString(k, fallback) : std::string(fallback);
    }
    // Stores v when it fits 32 bits; otherwise logs an error, keeps the stored value and returns false.
    static bool SetInt(std::string_view k, int64_t v);
    static void SetString(std::string_view k, std::string_view v) { store().setString(k, v); }
    static void DeleteKey(std::string_view k) { store().deleteKey(k); }

  private:
    // True when k holds `kind`; a key holding another kind is logged (once per key) and gives false.
    static bool expect(std::string_view k, ValueKind kind);
};

}  // namespace rexo
