// The remote configuration end to end: a real HTTP server on the loopback interface, the boot scene's
// service object, the location check, the fetch, the file applied (or not) and the boot's menu wait.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/settings.h"
#include "engine/scene/scene_manager.h"
#include "game/services/AdController.h"
#include "game/services/AdManager.h"
#include "game/services/XMLReader.h"
#include "game/state/DontDestroyOnLoad.h"
#include "support/local_http_server.h"
#include "support/test_world.h"

using game::AdManager;
using game::XMLReader;

namespace {

// The delay of 60 differs from the 90 that stands when no file is read, so a test can tell the two
// apart. The rotation type "1_3" is expected to arrive as the list {1, 3}.
constexpr const char* kExample = R"(<GameData Addelay="" PopUpLvls="">
  <Addelay Addelay="60" AdStartLvl="1"/>
  <PopUpLvls RateInLvls="2" ShareInLvls="3" GiftInLvls="4" GiftCoins="500"/>
  <AdType RotationType="1_3" RotationRewardType="1"/>
</GameData>)";

// Puts the IP element in as the last child of the root. The closing tag has to be present in
// kExample: a failed find returns npos, and insert would then throw.
std::string WithIpRule(int on) {
    std::string xml = kExample;
    xml.insert(xml.find("</GameData>"), "<IP On=\"" + std::to_string(on) + "\"/>");
    return xml;
}

// The handler keeps its own copy of the body, because it answers requests long after this call has
// returned.
void Serve(httplib::Server& r, const std::string& path, std::string body) {
    r.Get(path,
          [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/xml"); });
}

struct RemoteConfig : ::testing::Test {
    // One server is shared by every test of the suite. It is static so that the route handlers can
    // reach it without a capture and the nested Launch can build its addresses from it.
    static inline rexo::testing::LocalHttpServer* server = nullptr;

    static void SetUpTestSuite() {
        server = new rexo::testing::LocalHttpServer();
        httplib::Server& r = server->routes();
        Serve(r, "/example/pkg.xml", kExample);
        Serve(r, "/ip1/pkg.xml", WithIpRule(1));
        Serve(r, "/ip0/pkg.xml", WithIpRule(0));
        // The text ends inside the AdType tag, so it is not well-formed XML.
        Serve(r, "/malformed/pkg.xml", "<GameData><AdType RotationType=\"1\"");
        // This one is well-formed and carries a usable AdType, but under a root of another name,
        // which must be enough to turn it down.
        Serve(r, "/noroot/pkg.xml", R"(<Config><AdType RotationType="1" RotationRewardType="1"/></Config>)");
        // The delay element is complete and nothing follows it, so 45 is taken over although the
        // file as a whole does not count as loaded.
        Serve(r, "/stops/pkg.xml",
              R"(<GameData Addelay=""><Addelay Addelay="45" AdStartLvl="1"/></GameData>)");
        Serve(r, "/shortcut/pkg.xml", R"(<GameData AdIn=""><AdType RotationType="1" RotationRewardType="1"/>
            <AdIn pages="0" BannerAdPages="0" AdsOn="1" MenuAdOn="0"/><UnityAds/></GameData>)");
        r.Get("/error/pkg.xml", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // The pause of 3000 ms is far beyond the 400 ms limit that Launch sets, so the client
        // gives up before the valid file is sent.
        r.Get("/slow/pkg.xml", [](const httplib::Request&, httplib::Response& res) {
            server->pause(3000);
            res.set_content(kExample, "text/xml");
        });
        // The response announces 1000 bytes, sends 10 and then fails the provider, which breaks
        // the transfer off. The client sees a body shorter than its declared length.
        r.Get("/truncated/pkg.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/xml", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("<GameData>", 10);
                return false;
            });
        });
        // Sent in chunks, so no length is announced beforehand and the client can notice the size
        // only while reading. 64 KiB pieces up to 50 MiB make 800 writes; a write that fails
        // because the client has gone ends the transfer early.
        r.Get("/huge/pkg.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/xml", [](size_t offset, httplib::DataSink& sink) {
                static const std::string chunk(64 << 10, ' ');
                if (offset >= (50u << 20)) {
                    sink.done();
                    return true;
                }
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // The redirect points at its own address, so only a limit on the client's side ends the
        // chain.
        r.Get("/loop/pkg.xml",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop/pkg.xml"); });
        Serve(r, "/where/india", R"({"country":"India","city":"Pune"})");
        Serve(r, "/where/elsewhere", R"({"country":"Norway"})");
        r.Get("/where/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
        // Would answer "India" and so block the file under the IP rule, but the answer comes after
        // the time limit. The case therefore has to end like a failed check.
        r.Get("/where/slow", [](const httplib::Request&, httplib::Response& res) {
            server->pause(3000);
            res.set_content("India", "text/plain");
        });
        server->start();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    // One launch: the boot scene with the service object, then the menu.
    struct Launch {
        rexo::testing::TestWorld w;
        double fetchSeconds = 0;  // real time the two requests took

        // The settings are process-wide and have to be in place before the boot scene is loaded.
        // An empty folder or location leaves that address empty instead of pointing at the
        // server's root.
        Launch(const std::string& folder, const std::string& location) {
            rexo::Settings& s = rexo::Settings::global();
            s.set("services.xml_url", folder.empty() ? "" : server->url(folder));
            s.set("services.location_url", location.empty() ? "" : server->url(location));
            s.set("app.package_id", "pkg");
            s.set("net.text_timeout_ms", "400");
            // Scenes are numbered in the order they are added, so Boot is 0, the one loaded below,
            // and Menu is 1.
            w->scenes().addScene("Boot", [](rexo::World& world) {
                rexo::GameObject& service = world.createObject("service");
                service.addComponent<game::DontDestroyOnLoad>();
                service.addComponent<AdManager>();
                service.addComponent<game::AdController>();
                service.addComponent<XMLReader>();
            });
            w->scenes().addScene("Menu", [](rexo::World& world) { world.createObject("menu"); });
            w->scenes().loadNow(0);
            auto started = std::chrono::steady_clock::now();
            w.step();
            // The requests run in real time while the world advances only by steps, so frames are
            // stepped with a short sleep between them until the fetch is over. The 5 s bound keeps
            // a fetch that never finishes from hanging the test; the time check in the test body
            // then reports it.
            while (XMLReader::Instance->IsFetching() &&
                   std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
                w.step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            fetchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
        // Blanks the keys set above, since the global settings outlive this launch and would
        // otherwise reach later tests.
        ~Launch() {
            rexo::Settings& s = rexo::Settings::global();
            for (const char* k :
                 {"services.xml_url", "services.location_url", "app.package_id", "net.text_timeout_ms"})
                s.set(k, "");
        }
        bool applied() const { return XMLReader::Instance->IsXmlDataLoaded; }
        bool menuLoadStarted() const { return AdManager::instance->IsMenuLoaded; }
        const game::Ad_Configs& config() const { return AdManager::instance->M_Ad_Configs; }
    };
};

}  // namespace

TEST_F(RemoteConfig, FilesThatApplyOpenTheMenuAtOnceOthersAfterTheWait) {
    const struct {
        const char* folder;
        const char* location;
        bool applies;
        bool menuAtOnce;  // the "AdIn" shortcut opens the menu even when reading stops later
    } cases[] = {
        {"/example/", "", true, true},
        {"/ip1/", "/where/elsewhere", true, true},
        {"/ip1/", "/where/india", false, false},
        {"/ip0/", "/where/india", true, true},
        {"/ip1/", "/where/broken", true, true},  // a failed location check counts as outside
        {"/ip1/", "/where/slow", true, true},
        {"/missing/", "", false, false},
        {"/error/", "", false, false},
        {"/slow/", "", false, false},
        {"/truncated/", "", false, false},
        {"/malformed/", "", false, false},
        {"/noroot/", "", false, false},
        {"/huge/", "", false, false},
        {"/loop/", "", false, false},
        {"/stops/", "", false, false},
        {"/shortcut/", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + c.location);
        // A fresh launch for each row, destroyed at the end of the iteration, so no case sees the
        // world of the one before. Two requests at 0.4 s each come to 0.8 s, which leaves slack
        // under the 1.5 s bound.
        Launch launch(c.folder, c.location);
        // Each request is cut off at its time limit (0.4 s), however long the server would take.
        EXPECT_LT(launch.fetchSeconds, 1.5);
        EXPECT_EQ(launch.applied(), c.applies);
        // The delay shows how far reading got: 60 from a file that applied, 45 from /stops/, and
        // 90 where no delay was read. The folder is compared through std::string because comparing
        // two char pointers would compare addresses.
        EXPECT_EQ(launch.config().AdDelay, c.applies ? 60 : c.folder == std::string("/stops/") ? 45 : 90);
        if (c.applies) {
            EXPECT_EQ(launch.config().RotationAdsList, (std::vector<int32_t>{1, 3}));
        }
        // Three frames are far less than the 3 s wait, so a menu load seen here was started by the
        // file and not by the timer.
        launch.w.step(3);
        EXPECT_EQ(launch.menuLoadStarted(), c.menuAtOnce);
        // The remaining checks are about the timer, which has nothing left to start once the menu
        // load is under way. The /shortcut/ row leaves here too, although its file did not apply.
        if (c.menuAtOnce) continue;
        // The 3 s wait counted no frame of the fetch.
        launch.w.runFor(2.7f);
        EXPECT_FALSE(launch.menuLoadStarted());
        launch.w.runFor(0.4f);
        EXPECT_TRUE(launch.menuLoadStarted());
    }
}

// Nothing of the record is stored: lists the file appends to start from the shipped values at each launch.
TEST_F(RemoteConfig, EveryLaunchFetchesAndAppliesAfresh) {
    for (int run = 0; run < 2; ++run) {
        // The first launch is gone before the second begins. If the appended list survived between
        // them, the second run would find {4, 4} instead of {4}.
        Launch launch("/example/", "");
        ASSERT_TRUE(launch.applied());
        EXPECT_EQ(launch.config().GiftPopInLevels, std::vector<int32_t>{4});
        EXPECT_EQ(launch.config().GiftBoxCoinsList.size(), 20u);
    }
}
