/*
 * Runs the HTTP client against a local server whose routes answer properly, fail, stall, break
 * off, send too much or redirect for ever. The fixture registers the routes and starts the server
 * before each test; a test then issues a get and waits for the request to finish, or lets a
 * world's own client do the work as frames step. Tight limits make the failures arrive quickly and
 * decide which error is reported. File addresses, cancellation, callbacks and the settings behind
 * the shipped limits are covered as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/behaviour.h"
#include "engine/net/http_client.h"
#include "engine/platform/settings.h"
#include "support/local_http_server.h"
#include "support/test_world.h"

using namespace rexo;
using namespace rexo::net;
using rexo::testing::LocalHttpServer;
using rexo::testing::WaitFor;
namespace fs = std::filesystem;

namespace {
constexpr size_t kFiftyMB = 50u << 20;
constexpr size_t kChunk = 64u << 10;

// Limits small enough to be hit: 400 ms in total against the 3 s pause of /slow, and 1 MB against
// bodies of 50 MB.
HttpLimits quickLimits() {
    HttpLimits l;
    l.connectTimeoutMs = 1000;
    l.totalTimeoutMs = 400;
    l.maxBytes = 1u << 20;
    l.maxRedirects = 3;
    return l;
}

// Writes 50 MB in chunks until the client hangs up.
bool fiftyMegabytes(size_t offset, httplib::DataSink& sink) {
    static const std::string chunk(kChunk, 'x');
    // A chunked body announces no length, so done() has to mark its end. 50 MB is exactly 800
    // chunks of 64 KB, so the variant with an announced length is not overrun either.
    if (offset >= kFiftyMB) {
        sink.done();
        return true;
    }
    // write reports false once the connection is gone, and passing that on ends the transfer.
    return sink.write(chunk.data(), chunk.size());
}

// Members are destroyed in reverse order, so the client goes before the server it talks to.
struct Net : ::testing::Test {
    LocalHttpServer server;
    HttpClient client;
    // Atomic because the handlers count on the server's threads while the test reads on its own.
    std::atomic<int> loopHits{0};

    void SetUp() override {
        auto& r = server.routes();
        r.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        r.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        r.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.pause(3000);
            res.set_content("late", "text/plain");
        });
        r.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("only ten b", 10);
                return false;  // hang up after 10 of the 1000 bytes announced
            });
        });
        r.Get("/huge-announced", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(
                kFiftyMB, "application/octet-stream",
                [](size_t offset, size_t, httplib::DataSink& sink) { return fiftyMegabytes(offset, sink); });
        });
        r.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", fiftyMegabytes);
        });
        r.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            ++loopHits;
            res.set_redirect("/loop");
        });
        r.Get("/hop1", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hop2"); });
        r.Get("/hop2", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        // Leads from a web address to a local file, which the client must not follow.
        r.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server.start();
    }

    // Fetches one address and waits for its outcome. It uses EXPECT because the ASSERT macros
    // cannot be used in a function that returns a value.
    HttpResult fetch(const std::string& url, const HttpLimits& limits = quickLimits()) {
        HttpRequest r = client.get(url, limits);
        EXPECT_TRUE(WaitFor(client, r)) << url;
        return r.result();
    }
};

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

TEST_F(Net, AnswersAndFailuresFromARealServer) {
    // A status of 0 means that no answer came before the time ran out. Failures after the headers
    // keep the status received, such as 200 for a body that breaks off or grows too large, and 302
    // for a redirect not followed.
    const struct {
        const char* path;
        bool ok;
        long status;
        const char* errorHas;
    } cases[] = {
        {"/text", true, 200, ""},
        {"/hop1", true, 200, ""},  // two redirects are within the limit
        {"/500", false, 500, "HTTP status 500"},
        {"/slow", false, 0, "within 400 ms"},
        {"/truncated", false, 200, "partial"},
        {"/huge-announced", false, 200, "larger than 1048576 bytes"},
        {"/huge-chunked", false, 200, "larger than 1048576 bytes"},
        {"/loop", false, 302, "redirect"},
        {"/to-file", false, 302, "not supported"},
    };
    for (const auto& c : cases) {
        auto started = std::chrono::steady_clock::now();
        HttpResult r = fetch(server.url(c.path));
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        // An empty errorHas is found in any string, so for the successful rows it is the next
        // check that demands an empty error.
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.path << ": " << r.error;
        EXPECT_EQ(r.ok, r.error.empty()) << c.path;
        // A failed request hands over no body, neither the "broken" sent with the 500 nor the ten
        // bytes that arrived before the hang-up.
        EXPECT_EQ(r.text(), c.ok ? "hello" : "") << c.path;
        EXPECT_LT(secondsSince(started), 2.0) << c.path << " took longer than its limits";
    }
    EXPECT_EQ(loopHits, 4);  // the first answer and three redirects
}

TEST_F(Net, FileAddressesOnlyBeneathTheFileRoot) {
    fs::path root = fs::temp_directory_path() / ("rexo_net_" + std::to_string(::getpid()));
    fs::create_directories(root / "config");
    std::ofstream(root / "config" / "a.xml") << "<GameData/>";
    // This file exists just outside the root, so its refusal cannot be mistaken for a missing
    // file.
    std::ofstream(root / "secret.txt") << "no";
    HttpLimits limits = quickLimits();
    limits.fileRoot = root / "config";
    const std::string base = "file://" + (root / "config").string();
    // The climb out of the root is tried both as plain ".." and percent-encoded, and the two are
    // refused with different messages. The missing file lies beneath the root, so it passes that
    // check and fails only on opening.
    const struct {
        std::string url;
        bool rooted;  // with the file root set
        bool ok;
        const char* errorHas;
    } cases[] = {
        {base + "/a.xml", true, true, ""},
        {"file://localhost" + (root / "config").string() + "/a.xml", true, true, ""},
        {base + "/a.xml", false, false, "not allowed"},
        {base + "/../secret.txt", true, false, "outside"},
        {base + "/%2e%2e/secret.txt", true, false, "may not hold"},
        {"file:///etc/hostname", true, false, "outside"},
        {base + "/missing.xml", true, false, "Couldn't"},
        {"ftp://127.0.0.1/a.xml", true, false, "only http, https and file"},
        {"a.xml", true, false, "only http, https and file"},
    };
    for (const auto& c : cases) {
        HttpLimits l = limits;
        // With an empty root file addresses are refused altogether, even for a file that exists.
        if (!c.rooted) l.fileRoot.clear();
        HttpResult r = fetch(c.url, l);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.url << ": " << r.error;
        EXPECT_EQ(r.text(), c.ok ? "<GameData/>" : "") << c.url;
    }
    fs::remove_all(root);
}

// The routine waits while the frames go on; the result and the callback arrive on the main thread.
TEST_F(Net, ARoutineAwaitsARequestWhileFramesGoOn) {
    struct Fetcher : Behaviour {
        std::string url, got;
        bool finished = false;
        Routine Fetch() {
            HttpLimits roomy = quickLimits();
            roomy.totalTimeoutMs = 5000;  // about awaiting, not timing: a loaded machine may be slow
            // This is the client belonging to the world, not the fixture's, so stepping the world
            // has to bring the request to its end.
            HttpRequest r = world().subsystem<HttpClient>().get(url, roomy);
            co_await r;
            // The error goes into got as well, so a failed request shows its reason when compared
            // with "hello".
            got = r.result().ok ? std::string(r.result().text()) : r.result().error;
            finished = true;
        }
    };
    server.routes();  // the routes are in place already
    rexo::testing::TestWorld w;
    auto& f = w.make("fetcher").addComponent<Fetcher>();
    // The address must be set before the routine starts, because Fetch reads it when it issues the
    // request.
    f.url = server.url("/text");
    f.startRoutine(f.Fetch());
    int frames = 0;
    auto started = std::chrono::steady_clock::now();
    // The cap in real time turns a routine that is never resumed into a failure instead of a hang.
    while (!f.finished && secondsSince(started) < 5) {
        w.step();
        ++frames;
        // Frames step much faster than real time, so a short sleep leaves the transfer time to
        // progress.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(f.finished);
    EXPECT_EQ(f.got, "hello");
    // More than one frame shows that co_await gave control back and did not block the first step.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(w->subsystem<HttpClient>().pending(), 0u);
}

TEST_F(Net, CallbackRunsOnThePollingThreadOnce) {
    int calls = 0;
    std::thread::id where;
    // The callback writes to locals by reference without a lock, which relies on it running on
    // this thread, as checked below.
    HttpRequest r = client.get(server.url("/text"), quickLimits(), [&](const HttpResult& res) {
        ++calls;
        where = std::this_thread::get_id();
        EXPECT_TRUE(res.ok);
    });
    ASSERT_TRUE(WaitFor(client, r));
    // One more poll after completion must not deliver the callback a second time.
    client.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(Net, CancelAndShutdownDoNotWaitForASlowServer) {
    HttpLimits patient = quickLimits();
    // With 10 s allowed and a server that pauses for 3 s, only the cancellation can end the
    // request within the second checked below.
    patient.totalTimeoutMs = 10000;
    auto started = std::chrono::steady_clock::now();
    HttpRequest r = client.get(server.url("/slow"), patient);
    // Gives the request time to get under way, so that cancel meets a transfer in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    r.cancel();
    ASSERT_TRUE(WaitFor(client, r));
    EXPECT_EQ(r.result().error, "cancelled");
    EXPECT_LT(secondsSince(started), 1.0);

    started = std::chrono::steady_clock::now();
    // Declared outside the block so that it outlives its client. Destroying the client must finish
    // the request as cancelled and leave its result readable.
    HttpRequest orphan;
    {
        HttpClient shortLived;
        orphan = shortLived.get(server.url("/slow"), patient);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_LT(secondsSince(started), 1.0);
    EXPECT_TRUE(orphan.done());
    EXPECT_EQ(orphan.result().error, "cancelled");
}

TEST(NetLimits, ShippedLimitsAndTheirSettings) {
    HttpLimits text = HttpLimits::text(), picture = HttpLimits::picture();
    EXPECT_EQ(text.maxBytes, 1u << 20);
    EXPECT_EQ(picture.maxBytes, 8u << 20);
    EXPECT_EQ(text.maxRedirects, 3);
    EXPECT_TRUE(text.fileRoot.empty());

    // These settings are shared by the whole process, so values set here would reach later tests
    // if they were not overwritten at the end.
    Settings& s = Settings::global();
    s.set("net.text_timeout_ms", "1500");
    s.set("net.file_root", "{assets}/config");
    // The limits are read from the settings at each call, so a new object is needed to see the
    // change.
    text = HttpLimits::text();
    EXPECT_EQ(text.totalTimeoutMs, 1500);
    EXPECT_FALSE(text.fileRoot.string().starts_with("{assets}"));
    EXPECT_TRUE(text.fileRoot.string().ends_with("/config"));
    // The file root applies to text requests only; pictures get none from this setting.
    EXPECT_TRUE(HttpLimits::picture().fileRoot.empty());
    s.set("net.text_timeout_ms", "");
    s.set("net.file_root", "");
}
