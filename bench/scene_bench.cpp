// The game's real scenes at 1280x720 with a window (a hidden offscreen one without a display), timed on the
// wall clock and the CPU clocks, beside an empty clear-and-present loop measured in the same run.
//
// Each measurement runs in a child process of its own (a cold boot, its own peak memory): the parent starts
// "empty" and then one child per level, each of which boots to the menu, clicks into its level, and times the
// menu, the level's mission page and the level in play (the autoplay bot steering). Figures are medians over
// the repetitions; see the README for how to read the table.
//
// With --breakdown each level's mission page is also timed with one part of the picture left out at a time
// (the 3D view, the map cameras, the whole interface, each canvas), which shows what each part costs.
//
//   scene_bench [--frames N] [--repeat R] [--levels 1,15] [--quality Q] [--breakdown]
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/platform/memory.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "game/SceneRegistry.h"
#include "game/bot/MissionBot.h"
#include "game/bot/RampageBot.h"
#include "game/menu/DirectLevelStart.h"
#include "game/menu/MenuScript.h"
#include "game/menu/WelcomeGiftPage.h"
#include "game/services/AdManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using json = nlohmann::json;
namespace fs = std::filesystem;

const Clock::time_point kProcessStart = Clock::now();

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double cpuMs(clockid_t which) {
    timespec ts{};
    clock_gettime(which, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// Where the resident memory is at the end of play: the allocator's live bytes, the rest of the anonymous
// pages (the allocator's free pages, driver and thread mappings) and the mapped files (mostly code).
json memoryNow() {
    json out;
    out["heap_live_mb"] = static_cast<double>(rexo::liveHeapBytes()) / (1 << 20);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        for (auto [field, key] : {std::pair{"RssAnon:", "rss_anon_mb"}, std::pair{"RssFile:", "rss_file_mb"}})
            if (line.rfind(field, 0) == 0)
                out[key] = std::atof(line.c_str() + std::strlen(field)) / 1024;  // kB
    return out;
}

struct Args {
    int frames = 180;
    int repeat = 3;
    std::vector<int> levels = {1, 15};
    int quality = -1;  // -1: the game's own choice
    bool breakdown = false;
    std::string run;  // a child's measurement
    fs::path dataDir;
};

// Times a stretch of frames: wall, main-thread CPU and process CPU (which includes the GL driver's threads).
class Stretch {
  public:
    explicit Stretch(int frames) : frames_(frames) {}
    json finish() const {
        double wall = msSince(wall_);
        return {{"fps", frames_ * 1000.0 / wall},
                {"ms_frame", wall / frames_},
                {"cpu_main_ms", (cpuMs(CLOCK_THREAD_CPUTIME_ID) - main_) / frames_},
                {"cpu_process_ms", (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process_) / frames_}};
    }

  private:
    int frames_;
    Clock::time_point wall_ = Clock::now();
    double main_ = cpuMs(CLOCK_THREAD_CPUTIME_ID), process_ = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
};

std::unique_ptr<rexo::Window> openWindow() {
    rexo::WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    o.headless = !std::getenv("DISPLAY");
    return rexo::Window::open(o);
}

// The autoplay bot with its own thinking timed (wall and main-thread CPU): it stands in for the player's
// hands, so the level's simulation is reported with and without it.
double gBotMs = 0, gBotCpuMs = 0;

template <class Bot>
class TimedBot : public Bot {
  protected:
    void Update() override {
        auto start = Clock::now();
        double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        Bot::Update();
        gBotMs += msSince(start);
        gBotCpuMs += cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpu;
    }
};

// One frame as the app runs it, finished on the GPU so that the wall clock counts the drawing.
void present(rexo::Window& window) {
    window.pollEvents();
    glFinish();
    window.swap();
}

json runEmpty(const Args& a) {
    auto window = openWindow();
    if (!window) return {{"error", "no GL context"}};
    for (int i = 0; i < 10; ++i) present(*window);
    Stretch s(a.frames);
    for (int i = 0; i < a.frames; ++i) {
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        present(*window);
    }
    return s.finish();
}

// The game in one process: boot, menu, a click into the level, its mission page, then play.
class GameRun {
  public:
    explicit GameRun(const Args& a) : args_(a) {}

    json run(int level) {
        rexo::Settings& settings = rexo::Settings::global();
        settings.loadFile(rexo::paths::assetDir() / "settings.json");
        if (args_.quality >= 0) settings.set("render.quality", std::to_string(args_.quality));
        rexo::log::setEnabled(false);
        rexo::paths::setUserDataDir(args_.dataDir);
        rexo::Prefs::install(std::make_unique<rexo::SqliteStore>(rexo::paths::userDataDir() / "progress.db"));
        // A returning player's store: the first start's welcome gift would cover every scene.
        rexo::Prefs::SetInt(std::string(game::WelcomeGiftPage::ClaimedKey), 1);
        rexo::Font::bakeInBackground();  // as the app does
        // A forced level is the player's own choice, which the menu's start keeps.
        if (args_.quality >= 0) rexo::Prefs::SetInt(std::string(game::MenuScript::QualityKey), args_.quality);
        window_ = openWindow();
        if (!window_) return {{"error", "no GL context"}};
        rexo::Mesh::dropCpuCopiesAfterUpload(true);  // as the app does
        rexo::World world;
        world_ = &world;
        game::RegisterScenes(world);
        world.scenes().loadNow(0);
        json out;
        out["boot_ms"] = boot();
        out["menu"] = stretch(args_.frames);
        auto click = Clock::now();
        game::DirectLevelStart::StartLevel(level);
        if (!frameUntil([] {
                return rexo::World::current().scenes().activeName() == game::MenuScript::MainGameScene;
            }))
            return {{"error", "the level did not open"}};
        frame();  // the level's first drawn frame
        out["click_ms"] = msSince(click);
        out["mission"] = stretch(args_.frames);
        const rexo::RenderStats& page = world.subsystem<rexo::Renderer>().stats();
        out["mission_draws"] = page.drawCalls;
        out["mission_triangles"] = page.triangles;
        if (args_.breakdown) out["breakdown"] = breakdown();
        startBot();
        for (int i = 0; i < 30; ++i) frame();  // the preview closes
        gBotMs = gBotCpuMs = 0;
        out["play"] = stretch(args_.frames, &out["play_simulation"]);
        json& sim = out["play_simulation"];
        sim["bot_ms"] = gBotMs / args_.frames;
        sim["bot_cpu_ms"] = gBotCpuMs / args_.frames;
        sim["without_bot_ms"] = sim["ms"].get<double>() - sim["bot_ms"].get<double>();
        sim["without_bot_cpu_ms"] = sim["cpu_ms"].get<double>() - sim["bot_cpu_ms"].get<double>();
        const rexo::RenderStats& st = world.subsystem<rexo::Renderer>().stats();
        out["play_draws"] = st.drawCalls;
        out["play_triangles"] = st.triangles;
        out["peak_mb"] = peakMb();
        out["memory"] = memoryNow();
        return out;
    }

  private:
    void frame() {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        world_->frame(dt);
        present(*window_);
    }

    template <class Done>
    bool frameUntil(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            frame();
            if (done()) return true;
        }
        return false;
    }

    // To the first drawn frame of the menu, with the configuration applied at once (no wait for it). The
    // sound device opens after the first frame, as the app does.
    double boot() {
        frame();
        world_->subsystem<rexo::AudioSystem>().openDeviceInBackground();
        if (game::AdManager* ads = game::AdManager::instance.get(); ads && !ads->IsMenuLoaded)
            ads->startRoutine(ads->OpenMenuScene(0, true));
        frameUntil([] { return rexo::World::current().scenes().activeName() == "Menu"; });
        frame();  // the switch happens at the end of a frame: this one draws the menu
        return msSince(kProcessStart);
    }

    json stretch(int frames, json* simulation = nullptr) {
        double sim = 0, simCpu = 0;
        Stretch s(frames);
        for (int i = 0; i < frames; ++i) {
            frame();
            sim += world_->lastFrameTimes().simulationMs;
            simCpu += world_->lastFrameTimes().simulationCpuMs;
        }
        if (simulation) *simulation = {{"ms", sim / frames}, {"cpu_ms", simCpu / frames}};
        return s.finish();
    }

    // The mission page with each part of the picture left out in turn: the frame time that part costs.
    json breakdown() {
        json parts = json::object();
        auto without = [&](const std::string& name, std::vector<rexo::Component*> switched) {
            for (rexo::Component* c : switched) c->setEnabled(false);
            json s = stretch(args_.frames);
            for (rexo::Component* c : switched) c->setEnabled(true);
            parts[name] = s;
        };
        std::vector<rexo::Component*> maps, views, canvases;
        for (rexo::Camera* c : world_->findObjectsOfType<rexo::Camera>())
            if (c->enabled()) (c->targetTexture() ? maps : views).push_back(c);
        for (rexo::Canvas* c : world_->findObjectsOfType<rexo::Canvas>())
            if (c->enabled()) canvases.push_back(c);
        parts["everything"] = stretch(args_.frames);
        without("3D view", views);
        without("map cameras", maps);
        without("interface", canvases);
        for (rexo::Component* c : canvases) without("canvas " + c->gameObject().name(), {c});
        return parts;
    }

    void startBot() {
        rexo::GameObject& player = world_->createObject("BenchBot");
        auto& rampage = player.addComponent<TimedBot<game::RampageBot>>();
        player.addComponent<TimedBot<game::MissionBot>>().rampage = &rampage;
    }

    const Args& args_;
    std::unique_ptr<rexo::Window> window_;
    rexo::World* world_ = nullptr;
    Clock::time_point last_ = Clock::now();
};

// ---- the parent
// --------------------------------------------------------------------------------------------

json runChild(const Args& a, const std::string& what) {
    std::string cmd = "'" + fs::read_symlink("/proc/self/exe").string() + "' --run " + what + " --frames " +
                      std::to_string(a.frames) + " --data-dir '" + a.dataDir.string() + "'";
    if (a.quality >= 0) cmd += " --quality " + std::to_string(a.quality);
    if (a.breakdown) cmd += " --breakdown";
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    std::string text;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) text += buf;
    if (p) pclose(p);
    json j = json::parse(text, nullptr, false);
    return j.is_discarded() ? json{{"error", "no result: " + text}} : j;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Medians of one figure over the repetitions; figure is a JSON pointer such as "/menu/fps".
double figure(const std::vector<json>& runs, const std::string& pointer) {
    std::vector<double> v;
    for (const json& r : runs)
        if (r.contains(json::json_pointer(pointer)))
            v.push_back(r[json::json_pointer(pointer)].get<double>());
    return median(v);
}

void printRow(const char* name, double fps, double ms, double cpuMain, double cpuProcess, double emptyMs) {
    std::printf("%-22s %8.1f %10.2f %9.2fx %12.2f %14.2f\n", name, fps, ms, ms / emptyMs, cpuMain,
                cpuProcess);
}

void printScene(const char* name, const std::vector<json>& runs, const std::string& key, double emptyMs) {
    printRow(name, figure(runs, "/" + key + "/fps"), figure(runs, "/" + key + "/ms_frame"),
             figure(runs, "/" + key + "/cpu_main_ms"), figure(runs, "/" + key + "/cpu_process_ms"), emptyMs);
}

void printTime(const char* name, double ms, double emptyMs) {
    std::printf("%-22s %19.1f ms %9.2fx\n", name, ms, ms / emptyMs);
}

// Wall ms per frame (beside the empty frame) and the main thread's CPU ms of one simulation figure.
void printSimulation(const char* name, const std::vector<json>& runs, const std::string& prefix,
                     double emptyMs) {
    double ms = figure(runs, "/play_simulation/" + prefix + "ms");
    std::printf("%-22s %19.2f ms %9.2fx %9.2f ms of CPU\n", name, ms, ms / emptyMs,
                figure(runs, "/play_simulation/" + prefix + "cpu_ms"));
}

// Each part's cost: the mission page's frame time with everything drawn minus the time without that part.
void printBreakdown(const std::map<int, std::vector<json>>& levels, double emptyMs) {
    for (const auto& [l, runs] : levels) {
        if (runs.empty() || !runs.front().contains("breakdown")) continue;
        double all = figure(runs, "/breakdown/everything/ms_frame"),
               allCpu = figure(runs, "/breakdown/everything/cpu_process_ms"),
               allMain = figure(runs, "/breakdown/everything/cpu_main_ms");
        std::printf(
            "level %d mission page: %.2f ms a frame (%.2fx empty), %.1f ms of CPU (%.1f ms on the main "
            "thread); each part costs\n",
            l, all, all / emptyMs, allCpu, allMain);
        for (const auto& [part, value] : runs.front()["breakdown"].items()) {
            if (part == "everything") continue;
            std::string at = "/breakdown/" + part;
            std::printf("  %-30s %8.2f ms %14.1f ms of CPU %8.1f ms main\n", part.c_str(),
                        all - figure(runs, at + "/ms_frame"), allCpu - figure(runs, at + "/cpu_process_ms"),
                        allMain - figure(runs, at + "/cpu_main_ms"));
        }
    }
}

int runParent(const Args& a) {
    std::vector<json> empty;
    std::map<int, std::vector<json>> levels;
    for (int r = 0; r < a.repeat; ++r) {
        empty.push_back(runChild(a, "empty"));
        for (int l : a.levels) levels[l].push_back(runChild(a, "level" + std::to_string(l)));
    }
    for (const json& j : empty)
        if (j.contains("error")) {
            std::fprintf(stderr, "scene_bench: %s\n", j["error"].get<std::string>().c_str());
            return 1;
        }
    double emptyMs = figure(empty, "/ms_frame");
    std::printf("1280x720, %d frames per figure, medians of %d runs%s\n", a.frames, a.repeat,
                a.quality >= 0 ? (", quality " + std::to_string(a.quality)).c_str() : ", the game's quality");
    std::printf("%-22s %8s %10s %10s %12s %14s\n", "scene", "fps", "ms/frame", "vs empty", "cpu main ms",
                "cpu process ms");
    printRow("empty clear+present", figure(empty, "/fps"), emptyMs, figure(empty, "/cpu_main_ms"),
             figure(empty, "/cpu_process_ms"), emptyMs);
    const std::vector<json>& first = levels.begin()->second;
    printScene("menu", first, "menu", emptyMs);
    for (auto& [l, runs] : levels) {
        for (const json& j : runs)
            if (j.contains("error")) std::fprintf(stderr, "level %d: %s\n", l, j.dump().c_str());
        printScene(("level " + std::to_string(l) + " mission page").c_str(), runs, "mission", emptyMs);
        printScene(("level " + std::to_string(l) + " play").c_str(), runs, "play", emptyMs);
    }
    if (a.breakdown) printBreakdown(levels, emptyMs);
    std::vector<json> all;
    for (auto& [l, runs] : levels) all.insert(all.end(), runs.begin(), runs.end());
    printTime("boot to menu frame", figure(all, "/boot_ms"), emptyMs);
    for (auto& [l, runs] : levels) {
        printTime(("click to level " + std::to_string(l)).c_str(), figure(runs, "/click_ms"), emptyMs);
        std::string level = "level " + std::to_string(l);
        printSimulation((level + " simulation").c_str(), runs, "", emptyMs);
        printSimulation("  the bot's thinking", runs, "bot_", emptyMs);
        printSimulation("  without the bot", runs, "without_bot_", emptyMs);
        std::printf("%-22s %19.1f MB   (%d draws, %d triangles in play; %d, %d on the mission page)\n",
                    ("level " + std::to_string(l) + " peak memory").c_str(), figure(runs, "/peak_mb"),
                    static_cast<int>(figure(runs, "/play_draws")),
                    static_cast<int>(figure(runs, "/play_triangles")),
                    static_cast<int>(figure(runs, "/mission_draws")),
                    static_cast<int>(figure(runs, "/mission_triangles")));
    }
    return 0;
}

Args parse(int argc, char** argv) {
    Args a;
    // A store of this run's own: benchmarks started side by side must not share one.
    a.dataDir = fs::temp_directory_path() / ("rexo_scene_bench-" + std::to_string(getpid()));
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : "";
        if (k == "--frames")
            a.frames = std::max(1, std::atoi(v)), ++i;
        else if (k == "--repeat")
            a.repeat = std::max(1, std::atoi(v)), ++i;
        else if (k == "--quality")
            a.quality = std::atoi(v), ++i;
        else if (k == "--breakdown")
            a.breakdown = true;
        else if (k == "--run")
            a.run = v, ++i;
        else if (k == "--data-dir")
            a.dataDir = v, ++i;
        else if (k == "--levels") {
            a.levels.clear();
            for (char* t = std::strtok(argv[++i], ","); t; t = std::strtok(nullptr, ","))
                a.levels.push_back(std::atoi(t));
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    rexo::mapLargeBlocksAlone();
    rexo::paths::setExecutablePath(argv[0]);
    Args a = parse(argc, argv);
    if (a.run.empty()) {
        int status = runParent(a);
        fs::remove_all(a.dataDir);
        return status;
    }
    json out = a.run == "empty" ? runEmpty(a) : GameRun(a).run(std::atoi(a.run.c_str() + 5));
    std::printf("%s\n", out.dump().c_str());
    return 0;
}
