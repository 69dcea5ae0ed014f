#pragma once
// The live components of one kind, kept by the renderer: a component adds itself in OnEnable and removes
// itself in OnDisable, so the list holds exactly the active, enabled ones. O(1) both ways; order is not kept.
#include <vector>

namespace rexo {

class LiveListEntry {
    template <class T>
    friend class LiveList;
    int liveIndex_ = -1;
};

template <class T>
class LiveList {
  public:
    void add(T& item) {
        LiveListEntry& e = item;
        if (e.liveIndex_ >= 0) return;
        e.liveIndex_ = static_cast<int>(items_.size());
        items_.push_back(&item);
    }
    void remove(T& item) {
        LiveListEntry& e = item;
        if (e.liveIndex_ < 0) return;
        T* last = items_.back();
        items_[e.liveIndex_] = last;
        static_cast<LiveListEntry&>(*last).liveIndex_ = e.liveIndex_;
        items_.pop_back();
        e.liveIndex_ = -1;
    }
    const std::vector<T*>& items() const { return items_; }
    size_t size() const { return items_.size(); }

  private:
    std::vector<T*> items_;
};

}  // namespace rexo
