/*
 * Runs HTTP and file transfers on one worker thread and hands their results back to the main
 * thread. A request enters queued_, the worker moves it into its own table of active transfers,
 * and its result returns through finished_ until poll() delivers it. The mutex guards only these
 * two queues and the stop flag. Callers' handles share the request state, and the worker never
 * writes the result into it, so the main thread can read that without a lock.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "engine/net/http_address.h"

namespace rexo::net {
namespace {

constexpr int kWakeEveryMs = 50;   // how soon the worker notices a cancelled request
constexpr int kIdleWakeMs = 1000;  // with nothing in flight only new requests and the end wake it

const HttpResult kEmptyResult{false, 0, "no request", ""};

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer on the worker.
struct Transfer {
    std::shared_ptr<detail::RequestState> state;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Catches bodies whose length was not announced, which CURLOPT_MAXFILESIZE_LARGE can't refuse up
// front. The size is tested before appending, so the body never grows past maxBytes; exactly
// maxBytes is still accepted.
size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t.body.size() + n > t.state->limits.maxBytes) {
        t.tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t.body.append(data, n);
    return n;
}

// A nonzero return makes curl abort the transfer; this is how cancel() on the main thread reaches
// the worker.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->state->cancelled ? 1 : 0;
}

void configure(Transfer& t) {
    const detail::RequestState& s = *t.state;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, s.protocols.c_str());
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, s.limits.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(s.limits.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.limits.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(s.limits.totalTimeoutMs));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.limits.maxBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "rexo-net/1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Without this curl would not call onProgress, and a cancelled request would run on to its end
    // or timeout.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
}

// The order of the tests matters: a cancel and an oversized body both reach curl as an abort from
// a callback, so they are named before the general error text. Curl reports a 404 as success,
// hence the status test; status 0, as for a file, passes it. The body is handed over only on
// success.
HttpResult outcome(Transfer& t, CURLcode code) {
    HttpResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    const HttpLimits& limits = t.state->limits;
    if (t.state->cancelled) {
        r.error = "cancelled";
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "answer larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error =
            "no whole answer within " + std::to_string(limits.totalTimeoutMs) + " ms (" + t.errorText + ")";
    } else if (code != CURLE_OK) {
        r.error =
            std::string(curl_easy_strerror(code)) + (*t.errorText ? std::string(": ") + t.errorText : "");
    } else if (r.status != 0 && (r.status < 200 || r.status >= 300)) {
        r.error = "HTTP status " + std::to_string(r.status);
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    return r;
}

}  // namespace

// A request still under way reads like an empty handle: not ok, with the error "no request".
const HttpResult& HttpRequest::result() const {
    return state_ && state_->delivered ? state_->result : kEmptyResult;
}

const std::string& HttpRequest::url() const {
    static const std::string none;
    return state_ ? state_->url : none;
}

HttpClient::HttpClient() {
    initCurlOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
}

// The worker must be joined before the multi handle goes, since it removes its easy handles from
// it on the way out. Whatever is left in inFlight_, even a result finished but not yet polled, is
// marked delivered so that handles outliving the client don't wait forever.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
    for (State& s : inFlight_) {
        s->result = HttpResult{false, 0, "cancelled", ""};
        s->delivered = true;
    }
}

HttpRequest HttpClient::get(std::string url, const HttpLimits& limits, HttpCallback onDone) {
    auto state = std::make_shared<detail::RequestState>();
    state->url = std::move(url);
    state->limits = limits;
    state->onDone = std::move(onDone);
    // Listed before the address check because a refused request also ends through finished_ and
    // poll(); its callback therefore never runs inside get().
    inFlight_.push_back(state);
    AddressCheck check = checkAddress(state->url, limits);
    if (check.protocols.empty()) {
        finish(state, HttpResult{false, 0, check.error, ""});
        return HttpRequest(state);
    }
    state->protocols = std::move(check.protocols);
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(state);
    }
    curl_multi_wakeup(multi_);
    return HttpRequest(state);
}

void HttpClient::finish(State state, HttpResult result) {
    std::lock_guard lock(mutex_);
    finished_.push_back({std::move(state), std::move(result)});
}

void HttpClient::poll() {
    // Swapping the results out keeps the lock short and leaves it free during callbacks, which may
    // call get() and lock it again. All results of the batch are marked delivered before the first
    // callback runs, and a request refused during a callback waits for the next poll().
    std::vector<Finished> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (Finished& f : done) {
        f.state->result = std::move(f.result);
        f.state->delivered = true;
        std::erase(inFlight_, f.state);
    }
    // Callbacks last: they may start new requests.
    for (Finished& f : done)
        if (f.state->onDone) std::exchange(f.state->onDone, nullptr)(f.state->result);
}

void HttpClient::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<State> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            fresh.swap(queued_);
        }
        for (State& s : fresh) {
            auto t = std::make_unique<Transfer>();
            t->state = std::move(s);
            t->easy = curl_easy_init();
            configure(*t);
            curl_multi_add_handle(multi, t->easy);
            // curl already holds pointers into the Transfer; moving the unique_ptr into the map
            // leaves the object at the same address.
            active.emplace(t->easy, std::move(t));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            Transfer& t = *it->second;
            // The outcome is read first: removing the handle invalidates msg, and cleaning it up
            // ends access to the status.
            HttpResult r = outcome(t, msg->data.result);
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            finish(std::move(t.state), std::move(r));
            active.erase(it);
        }
        // New requests and the destructor cut this wait short through curl_multi_wakeup().
        // cancel() does not, so active transfers use the shorter wait.
        curl_multi_poll(multi, nullptr, 0, active.empty() ? kIdleWakeMs : kWakeEveryMs, nullptr);
    }
    // These transfers report no result here; the destructor marks their requests as cancelled
    // after the join.
    for (auto& [easy, t] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace rexo::net
