/*
 * Drives play from scene loads. A main game scene gets a RampageBot and a MissionBot, whose final
 * report is stored and moves nextLevel_ on; a menu scene gets a MenuStep while the range is
 * unfinished, which runs DinoShopper and then startNextLevel. Summary turns the stored reports
 * into JSON lines.
 */
#include "game/bot/Autoplay.h"

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/platform/memory.h"
#include "engine/scene/scene_manager.h"
#include "game/bot/AdWatcher.h"
#include "game/bot/DinoShopper.h"
#include "game/bot/RampageBot.h"
#include "game/data/LevelTable.h"
#include "game/menu/MenuScript.h"
#include "game/state/ProgressRules.h"

namespace game {
namespace {

// Waits a moment in the menu, picks the dinosaur on its selection page, then starts a level as the level
// selection does.
class MenuStep : public rexo::Behaviour {
  public:
    static constexpr float Wait = 1.0f;
    // Read only when the Wait timer fires, so it can be set after the component has been added.
    std::function<void()> start;

  protected:
    void Start() override {
        invoke("Shop", Wait, [this] { gameObject().addComponent<DinoShopper>().done = start; });
    }
};

// Seconds are rounded to hundredths: 12.3456 becomes 1235 / 100 = 12.35.
nlohmann::json ToJson(const MissionBot::Report& r) {
    nlohmann::json knocked = nlohmann::json::object();
    for (const auto& [tag, count] : r.knocked) knocked[tag] = count;
    return {{"level", r.level},
            {"outcome", r.outcome},
            {"reason", r.reason},
            {"secondsLeft", r.secondsLeft},
            {"damage", r.damage},
            {"coins", r.coins},
            {"seconds", std::round(r.seconds * 100) / 100},
            {"continues", r.continues},
            {"continueReason", r.continueReason},
            {"secondsAfterContinue", r.secondsAfterContinue},
            {"video", r.video},
            {"heapMB", r.heapMB},
            {"dino", r.dino},
            {"knocked", knocked}};
}

}  // namespace

Autoplay::Autoplay(rexo::World& world, std::optional<std::pair<int, int>> levels)
    : world_(world), levels_(levels) {
    if (levels_) nextLevel_ = levels_->first;
    world_.createObject("AutoplayAdWatcher").addComponent<AdWatcher>();
    // The callback captures this, so the destructor has to unsubscribe it before the object goes.
    subscription_ = world_.scenes().subscribeLoaded([this](int) { onSceneLoaded(); });
}

Autoplay::~Autoplay() {
    world_.scenes().unsubscribeLoaded(subscription_);
}

// Counts reports, inclusive of both ends: levels 3 to 5 need 5 - 3 + 1 = 3. Without a range it
// stays false.
bool Autoplay::Finished() const {
    return levels_ && static_cast<int>(played_.size()) >= levels_->second - levels_->first + 1;
}

void Autoplay::onSceneLoaded() {
    const std::string& scene = world_.scenes().activeName();
    if (scene == MenuScript::MainGameScene) {
        rexo::GameObject& player = world_.createObject("AutoplayBot");
        auto& rampage = player.addComponent<RampageBot>();
        bot_ = &player.addComponent<MissionBot>();
        bot_->rampage = &rampage;
        // Moves on whatever the report's outcome, so a level is not repeated after a loss.
        bot_->onFinished = [this](const MissionBot::Report& report) {
            played_.push_back(report);
            // The shift by 20 turns bytes into whole mebibytes, rounded down.
            played_.back().heapMB = static_cast<int>(rexo::liveHeapBytes() >> 20);
            ++nextLevel_;
        };
    } else if (scene == "Menu" && levels_ && !Finished()) {
        world_.createObject("AutoplayMenuStep").addComponent<MenuStep>().start = [this] { startNextLevel(); };
    }
}

void Autoplay::startNextLevel() {
    // The menu offers no level beyond the highest unlocked one.
    const int level = ProgressRules::StoreSelectedLevel(nextLevel_);
    // Takes the texts of the level that was stored, not of nextLevel_, which may lie beyond the
    // unlocked ones.
    MenuScript::HandOverMissions(LevelTable::Get().level(level).missionTexts);
    MenuScript::CheckTheme();
}

// Adds the report of a level still in play after the finished ones.
std::string Autoplay::Summary() const {
    std::vector<MissionBot::Report> reports = played_;
    // A range played through has nothing more to report, even when the last page already opened a level.
    if (const MissionBot* bot = bot_.get(); bot && !bot->Finished() && !Finished())
        reports.push_back(bot->report());
    // With nothing to report, a default report still yields one line.
    if (reports.empty()) reports.emplace_back();
    std::string lines;
    for (const auto& report : reports) lines += (lines.empty() ? "" : "\n") + ToJson(report).dump();
    return lines;
}

}  // namespace game
