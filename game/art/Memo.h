#pragma once
// Things the art kit makes once per key and shares afterwards (models, rigs, animator controllers, pictures).
// References stay valid for the run: entries are never removed. Making runs outside the lock, so a maker may
// ask the same memo for other keys (a dead animal's mesh is made from its rig's meshes).
#include <map>
#include <mutex>
#include <utility>

namespace game::art {

template <class Key, class Value>
class Memo {
  public:
    template <class Make>
    const Value& get(const Key& key, Make&& make) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (auto it = values_.find(key); it != values_.end()) return it->second;
        }
        Value made = make();
        std::lock_guard<std::mutex> guard(lock_);
        return values_.emplace(key, std::move(made)).first->second;  // keeps an entry made meanwhile
    }

  private:
    std::mutex lock_;
    std::map<Key, Value> values_;
};

// The model of a kind's variant, made once by make(kind, v); the variant wraps round the kind's `variants`.
template <class Kind, class Make>
const auto& ModelOfVariant(Kind kind, int variant, int variants, Make make) {
    using Model = decltype(make(kind, 0));
    static Memo<std::pair<int, int>, Model> models;
    int v = ((variant % variants) + variants) % variants;
    return models.get({static_cast<int>(kind), v}, [&] { return make(kind, v); });
}

}  // namespace game::art
