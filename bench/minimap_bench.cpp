// The minimap's share of a level-15 frame at 1280x720, under whatever GL the machine has (Mesa's software
// renderer on a machine without a GPU): the real game booted into level 15 with the autoplay bot steering,
// timed in alternating stretches of frames with the minimap (its two cameras, the picture and its icons) on
// and off. Each frame is finished on the GPU, so the wall clock counts the drawing.
//
// Counters: frame_ms (with the minimap), without_ms (without it), minimap_ms (the difference) and
// share_pct (minimap_ms over frame_ms; the target is at most 15).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"
#include "game/SceneRegistry.h"
#include "game/bot/MissionBot.h"
#include "game/bot/RampageBot.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GamePlayScript.h"
#include "game/menu/DirectLevelStart.h"
#include "game/menu/MenuScript.h"
#include "game/menu/WelcomeGiftPage.h"
#include "game/services/AdManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStretch = 20;  // frames per stretch, long enough for the picture cache to settle

class Level15 {
  public:
    Level15() {
        rexo::Settings::global().loadFile(rexo::paths::assetDir() / "settings.json");
        rexo::log::setEnabled(false);
        rexo::paths::setUserDataDir(std::filesystem::temp_directory_path() /
                                    ("rexo_minimap_bench-" + std::to_string(getpid())));
        rexo::Prefs::install(std::make_unique<rexo::MemoryStore>());
        rexo::Prefs::SetInt(std::string(game::WelcomeGiftPage::ClaimedKey), 1);
        rexo::WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        o.headless = !std::getenv("DISPLAY");
        window_ = rexo::Window::open(o);
        if (!window_) return;
        game::RegisterScenes(world_);
        world_.scenes().loadNow(0);
        frame();
        if (game::AdManager* ads = game::AdManager::instance.get(); ads && !ads->IsMenuLoaded)
            ads->startRoutine(ads->OpenMenuScene(0, true));
        until([this] { return world_.scenes().activeName() == "Menu"; });
        game::DirectLevelStart::StartLevel(15);
        until([this] { return world_.scenes().activeName() == game::MenuScript::MainGameScene; });
        rexo::GameObject& bot = world_.createObject("BenchBot");
        auto& rampage = bot.addComponent<game::RampageBot>();
        bot.addComponent<game::MissionBot>().rampage = &rampage;
        for (int i = 0; i < 60; ++i) frame();  // the preview closes, the city wakes
    }

    bool ready() const { return window_ && game::GamePlayScript::mee; }

    // Seconds of wall clock for n frames. The dinosaur is kept alive, so that every stretch is play.
    double frames(int n) {
        if (game::Dino_Obj* body = game::Dino_Obj::mee.get()) body->DinoHealth = body->DinoMainHealth;
        const auto start = Clock::now();
        for (int i = 0; i < n; ++i) frame();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    void showMiniMap(bool on) {
        if (!picture_) picture_ = rexo::GameObject::find("MiniMap");
        if (picture_) picture_->setActive(on);
        if (rexo::GameObject* rig = game::GamePlayScript::mee->MinmapCam.get())
            for (auto* cam : rig->getComponentsInChildren<rexo::Camera>(true)) cam->setEnabled(on);
    }

  private:
    void frame() {
        const auto now = Clock::now();
        world_.frame(std::chrono::duration<float>(now - last_).count());
        last_ = now;
        window_->pollEvents();
        glFinish();
        window_->swap();
    }
    template <class Done>
    void until(Done done) {
        for (int i = 0; i < 2000 && !done(); ++i) frame();
    }

    std::unique_ptr<rexo::Window> window_;
    rexo::World world_;
    rexo::Ref<rexo::GameObject> picture_;  // the minimap's picture with its icons
    Clock::time_point last_ = Clock::now();
};

void BM_MiniMapShareOfLevel15(benchmark::State& state) {
    static Level15 level;
    if (!level.ready()) {
        state.SkipWithError("no GL context or no level");
        return;
    }
    double with = 0, without = 0;
    for (auto _ : state) {
        level.showMiniMap(true);
        const double on = level.frames(kStretch);
        level.showMiniMap(false);
        const double off = level.frames(kStretch);
        with += on;
        without += off;
        state.SetIterationTime(on);
    }
    level.showMiniMap(true);
    const double n = static_cast<double>(state.iterations()) * kStretch;
    const double frameMs = with / n * 1000, withoutMs = without / n * 1000;
    state.counters["frame_ms"] = frameMs;
    state.counters["without_ms"] = withoutMs;
    state.counters["minimap_ms"] = frameMs - withoutMs;
    state.counters["share_pct"] = 100 * (frameMs - withoutMs) / frameMs;
}
BENCHMARK(BM_MiniMapShareOfLevel15)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
