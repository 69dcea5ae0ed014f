#pragma once
// Things the art kit makes once per key and shares afterwards (models, rigs, animator controllers, pictures).
// References stay valid for the run: entries are never removed.
#include <map>
#include <mutex>

namespace game::art {

template <class Key, class Value>
class Memo {
  public:
    template <class Make>
    const Value& get(const Key& key, Make&& make) {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = values_.find(key);
        if (it == values_.end()) it = values_.emplace(key, make()).first;
        return it->second;
    }

  private:
    std::mutex lock_;
    std::map<Key, Value> values_;
};

}  // namespace game::art
