#pragma once
// One HTTP GET: its result and the handle that waits for it. Results reach their handles on the main thread,
// when the client polls (at the start of every frame), so game code never sees a half-finished request.
//
//   HttpRequest r = world.subsystem<HttpClient>().getText(url);
//   co_await r;                        // in a routine: resumes once the result is delivered
//   if (r.result().ok) use(r.result().text());
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/net/http_limits.h"

namespace rexo::net {

struct HttpResult {
    bool ok = false;    // the whole answer arrived within the limits, with status 2xx (or a file was read)
    long status = 0;    // the last HTTP status; 0 when there was none (no connection, a file)
    std::string error;  // why it failed, for the log; empty when ok
    std::string body;   // the answer's bytes; empty when it failed

    std::string_view text() const { return body; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
    }
};

using HttpCallback = std::function<void(const HttpResult&)>;

namespace detail {
struct RequestState {
    // Set before the request is queued; the worker only reads them.
    std::string url;
    HttpLimits limits;
    std::string protocols;  // what curl may speak for the first address
    std::atomic<bool> cancelled{false};
    // Main thread only.
    bool delivered = false;
    HttpResult result;
    HttpCallback onDone;
};
}  // namespace detail

class HttpRequest {
  public:
    HttpRequest() = default;
    explicit operator bool() const { return state_ != nullptr; }
    // The result has been delivered.
    bool done() const { return !state_ || state_->delivered; }
    bool pending() const { return !done(); }
    // Valid once done(); an empty handle reads as failed.
    const HttpResult& result() const;
    const std::string& url() const;
    // Stops the transfer; the request then ends with the error "cancelled".
    void cancel() {
        if (state_) state_->cancelled = true;
    }

    rexo::detail::WaitAwaiter operator co_await() const {
        auto s = state_;
        return {RoutineState::Wait::Until, 0, [s] { return !s || s->delivered; }};
    }

  private:
    friend class HttpClient;
    explicit HttpRequest(std::shared_ptr<detail::RequestState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RequestState> state_;
};

}  // namespace rexo::net
