#pragma once
// Operations scheduled by name after a delay, or repeated at an interval, per owner component.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rexo {

class TimedCalls {
  public:
    struct Owner {
        uint32_t slot = UINT32_MAX, generation = 0;
        bool operator==(const Owner&) const = default;
    };

    // rate < 0 means once.
    void add(Owner owner, std::string name, double now, float delay, float rate, std::function<void()> fn);
    void cancel(Owner owner, std::string_view name);
    void cancelAll(Owner owner);
    bool has(Owner owner, std::string_view name) const;
    // Fires every call due at or before now, earliest first.
    void run(double now);
    size_t size() const { return calls_.size(); }

  private:
    struct Call {
        Owner owner;
        std::string name;
        double due;
        float rate;
        std::function<void()> fn;
        uint64_t order;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
    bool running_ = false;
};

}  // namespace rexo
