#pragma once
// HTTP GET on libcurl. One worker thread drives every transfer (curl's multi interface), so a request in
// flight never holds up the frame; finished results are handed back on the main thread by poll(), which the
// World runs at the start of each frame when the client is one of its subsystems.
//
// Rules every request follows: the connect and total time limits and the size limit of its HttpLimits; TLS
// peers are verified; redirects at most HttpLimits::maxRedirects times and only to http and https; file://
// only beneath HttpLimits::fileRoot; no other scheme.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/net/http_request.h"

namespace rexo::net {

class HttpClient final : public Subsystem {
  public:
    HttpClient();
    explicit HttpClient(World&) : HttpClient() {}
    // Stops every transfer and joins the worker; requests still pending end as "cancelled" without callbacks.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // onDone runs on the main thread when the result is delivered.
    HttpRequest get(std::string url, const HttpLimits& limits, HttpCallback onDone = {});
    HttpRequest getText(std::string url, HttpCallback onDone = {}) {
        return get(std::move(url), HttpLimits::text(), std::move(onDone));
    }
    HttpRequest getBytes(std::string url, HttpCallback onDone = {}) {
        return get(std::move(url), HttpLimits::picture(), std::move(onDone));
    }

    // Delivers the results that the worker has finished.
    void poll();
    // Requests made and not yet delivered.
    size_t pending() const { return inFlight_.size(); }

    int order() const override { return -100; }
    void beginFrame(World&) override { poll(); }

  private:
    using State = std::shared_ptr<detail::RequestState>;
    struct Finished {
        State state;
        HttpResult result;
    };
    void run();
    void finish(State state, HttpResult result);

    std::mutex mutex_;
    std::deque<State> queued_;        // guarded by mutex_
    std::vector<Finished> finished_;  // guarded by mutex_
    bool stopping_ = false;           // guarded by mutex_
    void* multi_ = nullptr;           // curl's multi handle, used by the worker (and its wake-up call)
    std::vector<State> inFlight_;     // main thread only
    std::thread worker_;
};

}  // namespace rexo::net
