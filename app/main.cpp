// rexopolis: the window app and the headless runner.
#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/sqlite_store.h"
#include "game/scenes/SceneRegistry.h"

namespace {

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int run(const Options& opt) {
    using namespace rexo;
    Settings& settings = Settings::global();
    settings.loadFile(paths::assetDir() / "settings.json");
    for (const auto& [k, v] : opt.settings) settings.set(k, v);
    log::setEnabled(settings.getBool("debug.log", true));

    if (!opt.dataDir.empty()) paths::setUserDataDir(opt.dataDir);
    auto storeFile = paths::userDataDir() / settings.getString("app.store_file", "progress.db");
    Prefs::install(std::make_unique<SqliteStore>(storeFile));

    bool headless = opt.headless || !displayAvailable();
    float frameTime = settings.getFloat("headless.frame_time", 1.0f / 60.0f);
    if (headless) Random::seed(static_cast<uint32_t>(settings.getInt("headless.seed", 12345)));

    World world;
    game::RegisterScenes(world);
    world.scenes().loadNow(0);

    // Without a stop condition a headless run plays 10 seconds.
    float seconds = opt.seconds.value_or(opt.frames ? 1e9f : 10.0f);
    int frames = 0;
    while ((!opt.frames || frames < *opt.frames) && world.clock().unscaledTime() < seconds - 1e-6) {
        world.frame(frameTime);
        ++frames;
    }
    std::printf("{\"mode\":\"%s\",\"frames\":%d,\"seconds\":%.2f,\"scene\":\"%s\",\"objects\":%zu,\"store\":\"%s\"}\n",
                headless ? "headless" : "window", frames, world.clock().unscaledTime(),
                world.scenes().activeName().c_str(), world.objectCount(), storeFile.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
    return run(opt);
}
