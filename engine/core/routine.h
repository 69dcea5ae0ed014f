#pragma once
// Routines: C++20 coroutines started on a behaviour and resumed by the World once per frame.
//
//   Routine Blink() {
//       co_await WaitSeconds{0.5f};   // scaled time; frozen at time scale 0
//       co_await WaitFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await Other();             // starts Other on the same owner and waits for it to end
//   }
//
// A routine re-resolves its Refs after every co_await: its object may have died while it waited.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace rexo {

struct WaitFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> done;
};

// Shared between the scheduler, the coroutine and its handles.
struct RoutineState {
    enum class Wait { None, Frame, Seconds, RealSeconds, Until };
    Wait wait = Wait::None;
    double until = 0;
    uint64_t frame = 0;
    std::function<bool()> condition;
    bool finished = false;
    bool stopped = false;
    uint32_t ownerSlot = UINT32_MAX, ownerGeneration = 0;
    uint32_t objectSlot = UINT32_MAX, objectGeneration = 0;
};

class RoutineHandle;

class Routine {
  public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await on a routine starts it on the awaiting routine's owner and waits until it ends.
    struct Awaiter {
        Routine& child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{*this}; }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// A stoppable view of a started routine. Awaiting it waits until it ends.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const { return state_ && !state_->finished && !state_->stopped; }
    void stop() {
        if (state_) state_->stopped = true;
    }
    explicit operator bool() const { return state_ != nullptr; }

    struct Awaiter {
        std::shared_ptr<RoutineState> target;
        bool await_ready() const noexcept { return !target || target->finished || target->stopped; }
        void await_suspend(Routine::Handle h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

  private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    RoutineState::Wait kind;
    float seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter operator co_await(WaitFrame) {
    return {RoutineState::Wait::Frame, 0, nullptr};
}
inline detail::WaitAwaiter operator co_await(WaitSeconds w) {
    return {RoutineState::Wait::Seconds, w.seconds, nullptr};
}
inline detail::WaitAwaiter operator co_await(WaitRealSeconds w) {
    return {RoutineState::Wait::RealSeconds, w.seconds, nullptr};
}
inline detail::WaitAwaiter operator co_await(WaitUntil w) {
    return {RoutineState::Wait::Until, 0, std::move(w.done)};
}

}  // namespace rexo
