// rexopolis: the window app and the headless runner.
#include <SDL2/SDL_events.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/demo_scene.h"
#include "app/options.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/sdl_input.h"
#include "engine/math/random.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/log.h"
#include "engine/platform/memory.h"
#include "engine/platform/paths.h"
#include "engine/platform/quit.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/notifications/notifications.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/font.h"
#include "game/SceneRegistry.h"
#include "game/bot/Autoplay.h"
#include "game/menu/DirectLevelStart.h"
#include "game/services/AdManager.h"
#include "game/services/SampleScreen.h"
#include "game/services/XMLReader.h"

namespace {

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<rexo::Window> openWindow(const Options& opt, bool headless) {
    const rexo::Settings& s = rexo::Settings::global();
    rexo::WindowOptions w;
    w.title = s.getString("app.product_name", "Rexopolis");
    w.width = s.getInt("window.width", 1280);
    w.height = s.getInt("window.height", 720);
    w.headless = headless;
    w.fullScreen = opt.fullScreen || s.getBool("window.fullscreen", false);
    w.vsync = s.getBool("window.vsync", true);
    w.debugContext = s.getBool("render.gl_debug", false);
    return rexo::Window::open(w);
}

// Minimising, hiding or backgrounding the window pauses the application; showing it again resumes it.
void NotifyAppPause(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) rexo::app_pause::notify(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) rexo::app_pause::notify(false);
    if (e.type != SDL_WINDOWEVENT) return;
    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        rexo::app_pause::notify(true);
    if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
        rexo::app_pause::notify(false);
}

// Shipped settings, command-line overrides and the log switch.
void loadSettings(const Options& opt) {
    using namespace rexo;
    Settings& settings = Settings::global();
    settings.loadFile(paths::assetDir() / "settings.json");
    for (const auto& [k, v] : opt.settings) settings.set(k, v);
    // A log switch given on the command line wins over the boot's own debug rule.
    const bool logOn = settings.getBool("debug.log", true);
    const bool onCommandLine = std::any_of(opt.settings.begin(), opt.settings.end(),
                                           [](const auto& kv) { return kv.first == "debug.log"; });
    if (onCommandLine)
        log::pin(logOn);
    else
        log::setEnabled(logOn);
}

// Opens the progress store in the user's data folder (or --data-dir); the store stays installed in Prefs.
const rexo::SqliteStore& installStore(const Options& opt) {
    using namespace rexo;
    if (!opt.dataDir.empty()) paths::setUserDataDir(opt.dataDir);
    auto file = paths::userDataDir() / Settings::global().getString("app.store_file", "progress.db");
    auto store = std::make_unique<SqliteStore>(file);
    const SqliteStore& installed = *store;
    Prefs::install(std::move(store));
    return installed;
}

// The fixed frame time of headless runs; a bad value in the settings file is reported and replaced (a bad
// --set value never gets here).
float headlessFrameTime() {
    constexpr float kDefault = 1.0f / 60.0f;
    const rexo::Settings& settings = rexo::Settings::global();
    if (!settings.has(kFrameTimeKey)) return kDefault;
    std::string text = settings.getString(kFrameTimeKey);
    if (auto v = ParseFrameTime(text)) return *v;
    rexo::log::error("settings", std::string(kFrameTimeKey) + " is " + text + " but " + kFrameTimeNeeds +
                                     "; using 1/60 s");
    return kDefault;
}

// The notification plug-in on the data folder, and the URL opener: a run without a window opens nothing.
void installPlatformServices(bool headless) {
    using namespace rexo;
    const Settings& s = Settings::global();
    std::string prefix = s.getString("app.package_id", "rexopolis") + "-reminder";
    notifications::Plugin::installGlobal(std::make_unique<notifications::Plugin>(
        notifications::Options{.file = paths::userDataDir() / "notifications.json",
                               .desktopReminders = s.getBool("notifications.desktop_reminders", false),
                               .unitPrefix = prefix}));
    if (headless)
        url::setLauncher([](const std::string& a) {
            log::info("url", "a run without a window opens nothing: " + a);
            return true;
        });
}

// --notifications: the series planned at the last start.
int listNotifications(const Options& opt) {
    using namespace rexo;
    loadSettings(opt);
    if (!opt.dataDir.empty()) paths::setUserDataDir(opt.dataDir);
    auto file = paths::userDataDir() / "notifications.json";
    auto series = notifications::readSeries(file);
    if (series.empty()) std::printf("no reminders planned (%s)\n", file.c_str());
    std::fputs(notifications::formatSeries(std::move(series)).c_str(), stdout);
    return 0;
}

// Whether the remote configuration was applied in this run, and the version of the record.
std::string configSummary() {
    const bool applied = game::XMLReader::Instance && game::XMLReader::Instance->IsXmlDataLoaded;
    const std::string version =
        game::AdManager::instance ? game::AdManager::instance->M_Ad_Configs.CurrentVersion : "";
    return nlohmann::json{{"applied", applied}, {"version", version}}.dump();
}

// The timeline of --input, or nothing with a message on stderr.
std::optional<rexo::InputTimeline> loadInputScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "rexopolis: cannot read the input script %s\n", file.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<rexo::InputTimeline> timeline = rexo::InputScript::parse(text.str(), &error);
    if (!timeline) std::fprintf(stderr, "rexopolis: %s: %s\n", file.c_str(), error.c_str());
    return timeline;
}

// Boots the game (or the demo scene) and applies --dino, --level and the bot's first level.
void startGame(rexo::World& world, const Options& opt, bool bot) {
    if (opt.demo)
        app::BuildDemoScene(world);  // the renderer's test scene instead of the game
    else
        world.scenes().loadNow(0);
    if (!opt.scene.empty()) game::OpenSampleScene(world, opt.scene);
    if (opt.dino) game::DirectLevelStart::SelectDino(*opt.dino);
    if (opt.level)
        game::DirectLevelStart::StartLevel(*opt.level);
    else if (bot && opt.levels)
        game::DirectLevelStart::StartLevel(opt.levels->first);
}

int run(const Options& opt) {
    using namespace rexo;
    std::optional<InputTimeline> script;
    if (!opt.inputScript.empty() && !(script = loadInputScript(opt.inputScript))) return 2;
    loadSettings(opt);
    const SqliteStore& store = installStore(opt);
    const Settings& settings = Settings::global();

    bool headless = opt.headless || !displayAvailable();
    // A headless run that wants no picture draws nothing, so it opens no GL context either, unless the
    // setting headless.draw asks it to draw every frame offscreen (soaks do, to exercise the renderer).
    const bool drawHeadless = settings.getBool("headless.draw", false);
    std::unique_ptr<Window> window;
    if (!headless || !opt.screenshot.empty() || drawHeadless) {
        // Glyphs take milliseconds each: worker threads make the common ones while the window opens.
        Font::bakeInBackground();
        window = openWindow(opt, headless);
    }
    // A window that could not open leaves a run without drawing, which ends like a headless one.
    headless = !window || window->headless();
    // The run keeps its one GL context: meshes need no CPU copy once they are on the GPU.
    if (window) Mesh::dropCpuCopiesAfterUpload(true);
    installPlatformServices(headless);
    float frameTime = headlessFrameTime();
    if (headless) Random::seed(static_cast<uint32_t>(settings.getInt("headless.seed", 12345)));

    World world;
    // The world draws at the window's size, or without one at the size the settings give it.
    Screen& screen = world.subsystem<Screen>();
    auto fitScreen = [&] {
        if (window) screen.setSize(window->width(), window->height());
    };
    screen.setSize(settings.getInt("window.width", 1280), settings.getInt("window.height", 720));
    fitScreen();
    game::RegisterScenes(world);
    std::optional<game::Autoplay> autoplay;
    if (opt.autoplay) autoplay.emplace(world, opt.levels);
    startGame(world, opt, opt.autoplay);
    Input& input = world.subsystem<Input>();
    rexo::SdlInput sdlInput(input);
    if (window) sdlInput.enableGamepads();
    if (script) input.play(*script);

    // Without a stop condition a headless run plays 10 seconds (or its input script and one second more), a
    // window runs until closed, and a screenshot run ends right after the picture. A bot given a range of
    // levels stops once it has played them.
    bool botRange = autoplay && opt.levels;
    bool stopCondition = opt.seconds || opt.frames || botRange;
    bool wantShot = !opt.screenshot.empty();
    bool endAfterShot = wantShot && !stopCondition;
    float inf = std::numeric_limits<float>::infinity();
    float headlessSeconds = script ? script->duration() + 1.0f : 10.0f;
    float seconds =
        opt.seconds.value_or(opt.frames || !headless || endAfterShot || botRange ? inf : headlessSeconds);
    bool shotWritten = false;
    int frames = 0, drawn = 0;
    auto last = std::chrono::steady_clock::now();
    while ((!opt.frames || frames < *opt.frames) && world.clock().unscaledTime() < seconds - 1e-6) {
        if (window) {
            window->pollEvents([&](const SDL_Event& e) {
                sdlInput.handleEvent(e);
                NotifyAppPause(e);
            });
            if (window->quitRequested()) break;
        }
        if (rexo::app::quitRequested()) break;
        fitScreen();
        input.setSurfaceSize(screen.width(), screen.height());
        auto now = std::chrono::steady_clock::now();
        float dt = headless ? frameTime : std::chrono::duration<float>(now - last).count();
        last = now;
        float shotTime = world.clock().unscaledTime() + std::min(dt, Clock::kMaxFrameTime);
        bool shotDue = wantShot && shotTime >= opt.screenshotAt - 1e-6;
        // A window shows every frame; a headless run draws only the one whose picture is wanted.
        world.setDrawing(!headless || shotDue || drawHeadless);
        world.frame(dt);
        ++frames;
        drawn += world.drawing() && Screen::hasGraphics();
        if (shotDue) {
            wantShot = false;
            shotWritten = saveScreenshot(opt.screenshot, screen.width(), screen.height());
            if (endAfterShot) break;
        }
        if (autoplay && autoplay->Finished()) break;
        if (window && world.drawing()) window->swap();
        // Headless runs stay silent; a window plays through the sound device, opened once the first frame
        // is up so that opening it does not hold the boot back.
        if (frames == 1 && !headless) world.subsystem<AudioSystem>().openDeviceInBackground();
    }
    if (autoplay) std::printf("%s\n", autoplay->Summary().c_str());
    if (wantShot) log::error("app", "the run ended before --at " + std::to_string(opt.screenshotAt) + " s");
    if (!store.saving())
        std::fprintf(stderr, "rexopolis: this run's progress was not saved (%s: %s)\n", store.file().c_str(),
                     store.problem().c_str());
    std::printf(
        "{\"mode\":\"%s\",\"frames\":%d,\"drawn\":%d,\"seconds\":%.2f,\"scene\":\"%s\",\"objects\":%zu,"
        "\"store\":\"%s\",\"saved\":%s,\"graphics\":%s,\"config\":%s}\n",
        headless ? "headless" : "window", frames, drawn, world.clock().unscaledTime(),
        world.scenes().activeName().c_str(), world.objectCount(), store.file().c_str(),
        store.saving() ? "true" : "false", Screen::hasGraphics() ? "true" : "false", configSummary().c_str());
    return opt.screenshot.empty() || shotWritten ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    rexo::mapLargeBlocksAlone();
    rexo::paths::setExecutablePath(argv[0]);
    Options opt = ParseOptions(argc, argv);
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (!opt.error.empty()) {
        std::fprintf(stderr, "rexopolis: %s\n%s", opt.error.c_str(), UsageText());
        return 2;
    }
    return opt.listNotifications ? listNotifications(opt) : run(opt);
}
