/*
 * Holds the process-wide store behind Prefs and the checks made before it is used. Typed reads go
 * through expect(), which compares the kind held with the kind wanted; SetInt() checks the range
 * before it narrows.
 */
#include <limits>
#include <set>
#include <string>

#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"

namespace rexo {
namespace {
std::unique_ptr<KeyValueStore>& slot() {
    // Built on first use, so static initialisers in other files can already call Prefs.
    static std::unique_ptr<KeyValueStore> s = std::make_unique<MemoryStore>();
    return s;
}
// Keys already reported as holding the wrong kind, so that a key read every frame is reported once.
std::set<std::string, std::less<>>& reported() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
const char* nameOf(ValueKind kind) {
    return kind == ValueKind::Int ? "a whole number" : "a text";
}
}  // namespace

KeyValueStore& Prefs::store() {
    return *slot();
}
void Prefs::install(std::unique_ptr<KeyValueStore> store) {
    // Must not be null, since store() dereferences it. The old store is destroyed and its warnings
    // forgotten.
    slot() = std::move(store);
    reported().clear();
}

bool Prefs::SetInt(std::string_view k, int64_t v) {
    // 2147483647 is stored; 2147483648 is refused.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        log::error("store", "refused to store " + std::to_string(v) + " under \"" + std::string(k) +
                                "\": it does not fit 32 bits; the stored value is kept");
        return false;
    }
    store().setInt(k, static_cast<int32_t>(v));
    return true;
}

bool Prefs::expect(std::string_view k, ValueKind kind) {
    const ValueKind held = store().kindOf(k);
    if (held == kind) return true;
    // Missing while the key exists means an unreadable integer, which is worth a warning; a truly
    // absent key is not.
    if (held == ValueKind::Missing && !store().hasKey(k)) return false;
    if (reported().insert(std::string(k)).second) {
        const std::string what = held == ValueKind::Missing ? "a value that cannot be read (outside 32 bits)"
                                                            : std::string(nameOf(held));
        log::warn("store", "\"" + std::string(k) + "\" holds " + what + " where " + nameOf(kind) +
                               " belongs; it counts as missing");
    }
    return false;
}

}  // namespace rexo
