// The menu advertisement, the more-games panel with its picture downloads, and the exit popup.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "engine/input/input.h"
#include "engine/platform/quit.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/store/kv_store.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_system.h"
#include "game/services/ExitPopUp.h"
#include "game/services/MenuAdPage.h"
#include "game/services/OtherGameController.h"
#include "service_pages_fixture.h"
#include "support/local_http_server.h"

// A PNG writer of the test's own, to serve real pictures.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using game::AdManager;
using game::ObjectRef;
using game::testing::ServiceScene;
using rexo::Prefs;

// A single opaque red pixel is enough, since the tests compare texture pointers and do not look at
// the image.
std::shared_ptr<rexo::Texture> picture() {
    const uint8_t px[4] = {255, 0, 0, 255};
    return rexo::Texture::fromRgba(1, 1, px);
}

// ---- More-games panel ----

struct MoreGames : ServiceScene {
    // Three downloaded pictures (or the given slots) and as many target addresses.
    void pictures(std::vector<bool> filled) {
        // The image addresses, the target addresses and the textures are parallel lists sharing
        // one index, so they are cleared and refilled together.
        auto& cfg = ads->M_Ad_Configs;
        cfg.MgImgLinkList.clear();
        cfg.MgLinkToList.clear();
        ads->MgImgList.clear();
        for (size_t i = 0; i < filled.size(); ++i) {
            cfg.MgImgLinkList.push_back("https://pics.example/" + std::to_string(i) + ".png");
            cfg.MgLinkToList.push_back("https://store.example/game" + std::to_string(i));
            // A null entry stands for a picture that has not arrived.
            ads->MgImgList.push_back(filled[i] ? picture() : nullptr);
        }
    }
    // One appearance of the panel: the position it shows, or -1 when it hid itself.
    int appear() {
        // Showing the main page gives the panel its turn to pick a picture.
        showMainPage();
        auto* panel = promotions.moreGames->getComponent<game::OtherGameController>();
        if (!shown(promotions.moreGames)) return -1;
        // Checked after the hidden case has returned, so the index belongs to a picture that is on
        // screen. The cast relies on it not being negative.
        EXPECT_EQ(promotions.moreGamesImage->texture,
                  ads->MgImgList[static_cast<size_t>(panel->OtherGameIndex)]);
        return panel->OtherGameIndex;
    }
};

// The stored value is the position of the latest turn. An appearance moves one further and starts
// again at 0 past the last picture, so three pictures give 0, 1, 2, 0.
TEST(MoreGamesPanel, ShowsTheNextPictureAtEachAppearanceAndStoresIt) {
    struct Case {
        const char* what;
        int stored;  // -2: absent
        std::vector<bool> filled;
        // One entry per appearance: the position shown, with -1 for a hidden panel, and the value
        // stored afterwards.
        std::vector<int> shows, stores;
    };
    // Stored 5 would lead to 6, past the last position 2, so the turn goes to 0. With slot 1 empty
    // the second appearance hides the panel but still stores 1; without that the third would try
    // slot 1 again and never reach slot 2.
    const Case cases[] = {
        {"three pictures, nothing stored", -2, {true, true, true}, {0, 1, 2, 0}, {0, 1, 2, 0}},
        {"stored 5 with three pictures", 5, {true, true, true}, {0}, {0}},
        {"a picture not downloaded yet hides the panel and the turn moves on",
         -2,
         {true, false, true},
         {0, -1, 2},
         {0, 1, 2}},
        {"a stored value below -1", -9, {true, true}, {0}, {0}},
    };
    for (const Case& c : cases) {
        MoreGames m;
        // When absent, the key is left unset, so the panel's own default for a first run is what
        // gets tested.
        if (c.stored != -2) Prefs::SetInt("LastShownMGIndex", c.stored);
        m.pictures(c.filled);
        for (size_t k = 0; k < c.shows.size(); ++k) {
            EXPECT_EQ(m.appear(), c.shows[k]) << c.what << ", appearance " << k;
            EXPECT_EQ(Prefs::GetInt("LastShownMGIndex"), c.stores[k]) << c.what;
        }
    }
}

TEST(MoreGamesPanel, HidesWithoutPicturesAndOpensTheTargetOfThePictureShown) {
    MoreGames m;
    // With no pictures there is no position to wrap to, and the panel has to hide itself.
    m.pictures({});
    EXPECT_EQ(m.appear(), -1);
    m.pictures({true, true});
    // Replaces whatever the empty appearance left behind. The next position is then 1, so the
    // click below has to open game1, which tells it apart from a panel that ignores its index.
    Prefs::SetInt("LastShownMGIndex", 0);
    ASSERT_EQ(m.appear(), 1);
    // It grows in from nothing after 0.3 s.
    EXPECT_EQ(m.promotions.moreGames->transform().localScale().x, 0);
    // Long enough for the 0.3 s wait and the growth after it.
    m.w.runFor(1.5f);
    EXPECT_NEAR(m.promotions.moreGames->transform().localScale().x, 1, 1e-3);
    ServiceScene::click(rexo::Ref<rexo::GameObject>(&m.promotions.moreGamesImage->gameObject()));
    EXPECT_EQ(m.opened, std::vector<std::string>{"https://store.example/game1"});
    EXPECT_FALSE(ServiceScene::shown(m.promotions.moreGames));
}

// ---- Picture downloads ----

std::string png(int w, int h) {
    // Four bytes per pixel, all of them 200. The cast comes first so that the product is computed
    // as size_t and not as int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 200);
    std::string out;
    // The encoder passes its output to the callback, which appends, so the result is complete
    // whether it comes in one piece or several. The last argument is the row length in bytes.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, px.data(), w * 4);
    return out;
}

// Serves good, broken, slow and oversized pictures from a local server and counts the requests.
// The routes run on the server's threads while the test thread steps the world, hence the atomic
// total and the mutex around the counts per path.
struct Downloads : ServiceScene {
    rexo::testing::LocalHttpServer server;
    std::atomic<int> requests{0};
    std::map<std::string, int> hits;
    std::mutex m;

    Downloads() {
        // Copied into each route below, because this local is gone when the constructor returns
        // and the routes run later.
        auto count = [this](const httplib::Request& req) {
            ++requests;
            std::lock_guard lock(m);
            ++hits[req.path];
        };
        server.routes().Get("/a.png", [this, count](const auto& req, auto& res) {
            count(req);
            res.set_content(png(8, 6), "image/png");
        });
        server.routes().Get("/b.png", [this, count](const auto& req, auto& res) {
            count(req);
            res.set_content(png(4, 4), "image/png");
        });
        // Announced as a PNG, so the failure has to come from decoding the body and not from its
        // type.
        server.routes().Get("/bad.png", [count](const auto& req, auto& res) {
            count(req);
            res.set_content("<html>not a picture</html>", "image/png");
        });
        server.routes().Get("/slow.png", [this, count](const auto& req, auto& res) {
            count(req);
            // Meant to outlast the picture timeout set at the end of this constructor, so that the
            // client gives up first.
            server.pause(3000);
            res.set_content(png(2, 2), "image/png");
        });
        server.routes().Get("/huge.png", [count](const auto& req, auto& res) {
            count(req);
            // 9 << 20 is 9437184 bytes, or 9 MiB.
            res.set_content(std::string(9 << 20, 'x'), "image/png");
        });
        server.routes().Get("/giant.png", [count](const auto& req, auto& res) {
            count(req);
            res.set_content(png(5000, 1), "image/png");  // a few bytes that claim a picture too wide
        });
        // One request per connection: the server closes at once when the test ends.
        server.routes().set_keep_alive_max_count(1);
        server.start();
        // Shortened so that the slow picture does not hold up the test. The setting is global, so
        // the destructor writes 15000 back.
        rexo::Settings::global().set("net.picture_timeout_ms", "700");
    }
    ~Downloads() { rexo::Settings::global().set("net.picture_timeout_ms", "15000"); }

    // Starts the downloads as the configuration's more-games section does, and waits until they are over.
    void download(std::vector<std::string> paths, size_t targets) {
        auto& cfg = ads->M_Ad_Configs;
        cfg.MgImgLinkList.clear();
        cfg.MgLinkToList.clear();
        for (const auto& p : paths) cfg.MgImgLinkList.push_back(server.url(p));
        for (size_t i = 0; i < targets; ++i)
            cfg.MgLinkToList.push_back("https://store.example/" + std::to_string(i));
        // One empty slot per address from the start: a finished download fills its slot by index,
        // and a failed one leaves null there.
        ads->MgImgList.assign(paths.size(), nullptr);
        // Just the first download is started here, and the routine carries on through the
        // remaining addresses. It takes element 0, so paths must not be empty.
        reader->startRoutine(reader->DownloadImg(cfg.MgImgLinkList[0], 0));
        // Real time, not game time, since the requests take as long as they take however fast the
        // world is stepped. After 10 seconds the loop gives up and leaves it to the caller's
        // checks to fail.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (reader->IsDownloadingPictures()) {
            if (std::chrono::steady_clock::now() > until) break;
            // The routine advances as the world is stepped; the short sleep after it gives the
            // server's threads time to answer.
            w.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    int hitsOf(const std::string& path) {
        std::lock_guard lock(m);
        // A path that was never requested gets a new entry here and reads as 0.
        return hits[path];
    }
};

TEST(PictureDownloads, ReuseAnAddressFetchedBeforeAndStopAtTheTargets) {
    {
        Downloads d;
        // The third address repeats the first, so slot 2 must hold the very same texture and the
        // server must see one request for it.
        d.download({"/a.png", "/b.png", "/a.png"}, 3);
        ASSERT_TRUE(d.ads->MgImgList[0] && d.ads->MgImgList[1]);
        EXPECT_EQ(d.ads->MgImgList[2], d.ads->MgImgList[0]);
        EXPECT_EQ(d.hitsOf("/a.png"), 1);
        EXPECT_EQ(d.ads->MgImgList[0]->width(), 8);
    }
    {
        Downloads d;
        // Four addresses but two targets: downloading stops after slot 1, since a picture without
        // a target has nowhere to lead.
        d.download({"/a.png", "/b.png", "/a.png", "/b.png"}, 2);
        EXPECT_EQ(d.requests, 2);
        EXPECT_TRUE(d.ads->MgImgList[0] && d.ads->MgImgList[1]);
        EXPECT_FALSE(d.ads->MgImgList[2] || d.ads->MgImgList[3]);
    }
}

TEST(PictureDownloads, APictureThatFailsLeavesItsSlotEmptyAndTheOthersCome) {
    Downloads d;
    // Five ways to fail come first: a body that is no picture, a timeout, a body that is too
    // large, a picture that is too wide and a path without a route. The good one stands last to
    // show that a failure does not end the chain.
    d.download({"/bad.png", "/slow.png", "/huge.png", "/giant.png", "/missing.png", "/b.png"}, 6);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(d.ads->MgImgList[static_cast<size_t>(i)]) << "slot " << i;
    ASSERT_TRUE(d.ads->MgImgList[5]);
    EXPECT_EQ(d.ads->MgImgList[5]->width(), 4);
    // The panel hides itself for an empty slot.
    Prefs::SetInt("LastShownMGIndex", -1);
    // From the stored -1 the next position is 0, the slot that bad.png left empty.
    d.showMainPage();
    EXPECT_FALSE(ServiceScene::shown(d.promotions.moreGames));
}

// ---- Menu advertisement ----

TEST(MenuAdvertisement, ShowsAfterTheDelayAndItsCloseButtonWaitsTwoAndAHalfSeconds) {
    ServiceScene s;
    s.ads->menuAdDelay = 1;
    s.ads->MenuAdTexture = picture();
    s.ads->M_Ad_Configs.MenuAdLinkTo = "https://store.example/other-game";
    game::MenuAdPage& page = *game::MenuAdPage::instance;
    EXPECT_FALSE(ServiceScene::shown(s.pages.menuAdPage));
    page.Open();
    // The delay is 1 s: still hidden at 0.9 s, shown at 1.1 s.
    s.w.runFor(0.9f);
    EXPECT_FALSE(ServiceScene::shown(s.pages.menuAdPage));
    s.w.runFor(0.2f);
    ASSERT_TRUE(ServiceScene::shown(s.pages.menuAdPage));
    EXPECT_EQ(s.pages.menuAdImg->texture, s.ads->MenuAdTexture);

    auto& ui = s.w->subsystem<rexo::UiSystem>();
    // Whether a tap at the close button's centre reaches it (or its icon).
    auto closeHit = [&] {
        // Walks up from the graphic that was hit, because the topmost one may be a child of the
        // button.
        rexo::Vec3 at = s.pages.menuAdClose->transform().position();
        rexo::Graphic* hit = ui.hitTest({at.x, at.y});
        for (rexo::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
            if (&t->gameObject() == s.pages.menuAdClose.get()) return true;
        return false;
    };
    page.showMenuAd();  // from now on
    // The waits add up to 0, 1 and 2.45 s after showMenuAd(), just short of 2.5 s. The half second
    // after the loop makes 2.95 s, when the button must have its full size.
    for (float wait : {0.0f, 1.0f, 1.45f}) {
        s.w.runFor(wait);
        EXPECT_EQ(s.pages.menuAdClose->transform().localScale().x, 0);
        // Scale alone is not enough: an early tap must not reach the button either.
        EXPECT_FALSE(closeHit());
    }
    s.w.runFor(0.5f);
    EXPECT_NEAR(s.pages.menuAdClose->transform().localScale().x, 1, 1e-3);
    EXPECT_TRUE(closeHit());
    EXPECT_NEAR(s.pages.menuAdImg->alpha(), 1, 1e-3);

    ServiceScene::click(rexo::Ref<rexo::GameObject>(&s.pages.menuAdImg->gameObject()));
    EXPECT_EQ(s.opened, std::vector<std::string>{"https://store.example/other-game"});
    EXPECT_FALSE(ServiceScene::shown(s.pages.menuAdPage));
}

TEST(MenuAdvertisement, OpensOncePerRunThroughTheMenuReport) {
    ServiceScene s;
    s.ads->M_Ad_Configs.IsMenuAdOn = 1;
    s.ads->MenuAdTexture = picture();
    s.ads->RunActions(AdManager::PageType::Menu, 1, 0);
    s.w.runFor(1.2f);
    ASSERT_TRUE(ServiceScene::shown(s.pages.menuAdPage));
    ServiceScene::click(s.pages.menuAdClose);  // closing reports the menu again
    // Longer than the 1.2 s in which the first opening appeared, so a second one would show up
    // here.
    s.w.runFor(2);
    EXPECT_FALSE(ServiceScene::shown(s.pages.menuAdPage));
    EXPECT_TRUE(s.ads->IsMenuAdShown);
}

// ---- Exit popup ----

TEST(ExitPopUp, BackKeyPausesAndResumesUnlessThePauseWasThereBefore) {
    ServiceScene s(false);
    auto& input = s.w->subsystem<rexo::Input>();
    auto& clock = s.w->clock();
    // Press and release get a step each, so that the next call counts as a new press.
    auto back = [&] {
        input.post(rexo::InputEvent::keyDown(rexo::Key::Escape));
        s.w.step();
        input.post(rexo::InputEvent::keyUp(rexo::Key::Escape));
        s.w.step();
    };
    const ObjectRef& popup = s.pages.exitPopUp;
    // In a running level.
    back();
    EXPECT_TRUE(ServiceScene::shown(popup));
    EXPECT_EQ(clock.timeScale(), 0);
    back();
    EXPECT_FALSE(ServiceScene::shown(popup));
    EXPECT_EQ(clock.timeScale(), 1);
    // On the pause page.
    clock.setTimeScale(0);
    // Time already stood still when the popup opened, so closing it must not start the game again.
    // The popup keeps this in IsTimeScalezeroAlready and has to clear it on closing, or the next
    // ordinary pause would not be lifted.
    back();
    EXPECT_TRUE(ServiceScene::shown(popup));
    back();
    EXPECT_FALSE(ServiceScene::shown(popup));
    EXPECT_EQ(clock.timeScale(), 0) << "the game stays paused";
    EXPECT_FALSE(game::ExitPopUp::instance->IsTimeScalezeroAlready);
    // A back press that another screen claimed is not the popup's.
    struct Claimer : rexo::Behaviour {
        // Claims the press in the step in which it arrives, before the popup may act on it.
        void Update() override {
            if (world().subsystem<rexo::Input>().backPressed()) world().subsystem<rexo::Input>().claimBack();
        }
    };
    auto& claimer = s.w.make("page with a back button").addComponent<Claimer>();
    back();
    EXPECT_FALSE(ServiceScene::shown(popup));
    // Removed at once, or it would go on claiming the presses that follow.
    s.w->destroyImmediate(claimer.gameObject());
    // Play again, then back: it pauses again; "no" resumes.
    clock.setTimeScale(1);
    back();
    EXPECT_EQ(clock.timeScale(), 0);
    ServiceScene::click(s.pages.exitNo);
    EXPECT_FALSE(ServiceScene::shown(popup));
    EXPECT_EQ(clock.timeScale(), 1);
}

TEST(ExitPopUp, YesEndsTheGameAndTheAdvertisementOpensOnlyAnAddressThatIsSet) {
    ServiceScene s;
    s.w->subsystem<rexo::Input>().post(rexo::InputEvent::keyDown(rexo::Key::Escape));
    s.w.step();
    ASSERT_TRUE(ServiceScene::shown(s.pages.exitPopUp));
    EXPECT_FALSE(ServiceScene::shown(s.pages.exitAd)) << "no address, no advertisement";
    // Called directly because the button is hidden; with an empty address nothing may open.
    game::ExitPopUp::instance->ExitAdClick();
    EXPECT_TRUE(s.opened.empty());
    s.ads->M_Ad_Configs.ExitAdLinkTo = "https://store.example/exit";
    // Activated by hand: the popup was opened while the address was still empty and left its
    // advertisement hidden.
    s.pages.exitAd->setActive(true);
    ServiceScene::click(s.pages.exitAd);
    EXPECT_EQ(s.opened, std::vector<std::string>{"https://store.example/exit"});
    // Checked just before the click, so the request seen afterwards comes from the yes button.
    EXPECT_FALSE(rexo::app::quitRequested());
    ServiceScene::click(s.pages.exitYes);
    EXPECT_TRUE(rexo::app::quitRequested());
}

}  // namespace
