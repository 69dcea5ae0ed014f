#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"

namespace rexo {
namespace {
std::unique_ptr<KeyValueStore>& slot() {
    static std::unique_ptr<KeyValueStore> s = std::make_unique<MemoryStore>();
    return s;
}
}  // namespace

KeyValueStore& Prefs::store() {
    return *slot();
}
void Prefs::install(std::unique_ptr<KeyValueStore> store) {
    slot() = std::move(store);
}

}  // namespace rexo
