#pragma once
// One offer of a reward popup pays at most once: each Open begins a new offer, and a claim (plain, or from a
// video's callback, however late) pays only while its own offer is still open. Repeated presses and a
// callback arriving after the popup closed or reopened pay nothing.
#include <cstdint>

namespace game {

class RewardOffer {
  public:
    void begin() {
        ++id_;
        open_ = true;
    }
    void end() { open_ = false; }
    bool isOpen() const { return open_; }
    uint32_t id() const { return id_; }
    // True once for the open offer `id`, which it ends.
    bool take(uint32_t id) {
        if (!open_ || id != id_) return false;
        open_ = false;
        return true;
    }
    bool take() { return take(id_); }

  private:
    uint32_t id_ = 0;
    bool open_ = false;
};

}  // namespace game
