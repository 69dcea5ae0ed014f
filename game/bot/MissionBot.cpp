/*
 * Plays a level to its end by polling the shared level objects each frame and pressing on-screen
 * buttons by name. Update waits for the game to start, then passes the unmet kill targets to the
 * rampage bot and looks for the end. A failure, a continue and the result page each fill in part
 * of one report, with failedAt_ and pageAt_ at -1 until they happen. After the page's wait the
 * report goes to onFinished and the bot stops acting.
 */
#include "game/bot/MissionBot.h"
#include "game/bot/PressButton.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/sdk/ads/ad_service.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/bot/RampageBot.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelChoice.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/MissionTexts.h"
#include "game/level/PlayArea.h"
#include "game/services/ToastHandler.h"
#include "game/state/MyGameprefs.h"

namespace game {
namespace {

// The tags the opponents of each mission kind carry.
constexpr std::pair<MissionKind, std::string_view> kKindTags[] = {
    {MissionKind::Soldier, "Soldier"},        {MissionKind::Tanker, "militarytanker"},
    {MissionKind::Robots, "Robot"},           {MissionKind::Drones, "Drone"},
    {MissionKind::AttackDinos, "AttackDino"}, {MissionKind::Statue, "wallstatue"},
};

bool Shown(const rexo::Ref<rexo::GameObject>& page) {
    return page && page->activeInHierarchy();
}

int Coins() {
    return rexo::Prefs::GetInt(MyGameprefs::Coinns);
}

// The toast a player reads when no network had a video.
bool NoVideoToastShown() {
    // The exact wording is compared, so a reworded toast would end up reported as "not rewarded"
    // instead of "unavailable".
    ToastHandler* toast = ToastHandler::Instance.get();
    return toast && toast->ToastObj && toast->ToastObj->activeInHierarchy() && toast->ToastTxt &&
           toast->ToastTxt->text == "Reward Ad not available at this time";
}

}  // namespace

void MissionBot::Start() {
    report_.level = LevelChoice::Level();
    report_.dino = rexo::Prefs::GetInt(MyGameprefs::SelectedDino);
    coinsAtStart_ = Coins();
    startedAt_ = world().clock().unscaledTime();
    standStill_ = rexo::Settings::global().getBool("bot.stand_still", false);
    if (standStill_ && rampage) rampage->setEnabled(false);
}

void MissionBot::Update() {
    const PlayArea* level = PlayArea::mYScript.get();
    if (!level || leaving_) return;
    PressButton("HelpcloseBtn");
    if (!level->Is_GameStarted) {
        PressButton("MissionContinue");
        return;
    }
    seekRequiredKinds();
    watchTheEnd();
}

// Cheap to run each frame, as SetWantedTags returns at once for an unchanged list. With 3 of 5
// soldiers killed "Soldier" stays listed; at 5 it drops out, and a requirement of 0 adds nothing.
void MissionBot::seekRequiredKinds() const {
    RampageBot* bot = rampage.get();
    CityTaskScript* task = CityTaskScript::myScript.get();
    if (!bot || !task || standStill_) return;
    std::vector<std::string> tags;
    for (const auto& [kind, tag] : kKindTags)
        if (CityTaskScript::KillCounter(kind) < task->RequiredOf(kind)) tags.emplace_back(tag);
    bot->SetWantedTags(std::move(tags));
}

int MissionBot::secondsLeft() const {
    const GameTimerHandler* timer = GameTimerHandler::myScript.get();
    return timer ? MissionTexts::WholeSecondsLeft(timer->mf_LevelCompleteTimer) : 0;
}

void MissionBot::watchTheEnd() {
    const PlayArea& level = *PlayArea::mYScript;
    const GameTimerHandler* timer = GameTimerHandler::myScript.get();
    // The outcome test lets this run once, so the seconds and damage are those of the moment of
    // completion.
    if (level._isLC && report_.outcome != "complete") {
        // The damage score is handed over now and paid out when the page opens.
        report_.outcome = "complete";
        report_.reason.clear();
        report_.secondsLeft = secondsLeft();
        report_.damage = DinoCollider::DamageScore;
    } else if (!level._isLC && timer && timer->Is_LevelFail) {
        handleFailure();
    } else if (failedAt_ >= 0 && !declined_) {
        // With a failure on record, the end of the fail flag is taken for a paid continue;
        // declined_ keeps an offer the bot turned down from counting as one.
        noteRevive();
    }
    if (Shown(level.LevelCompletePage) || Shown(level.LevelFailPage)) leaveByResultPage();
}

// Runs on each frame of a failure. With failedAt_ at 10 s and no ad, the offer is declined from 12
// s on; an ad last seen at 40 s moves that to 42 s.
void MissionBot::handleFailure() {
    PlayArea& level = *PlayArea::mYScript;
    const double now = world().clock().unscaledTime();
    if (failedAt_ < 0) {
        failedAt_ = now;
        report_.outcome = "fail";
        report_.reason = level._isHeathEffected ? "health" : "time";
        report_.secondsLeft = secondsLeft();
    }
    // An ad on screen holds the offer; the time to decline counts from when it has gone.
    if (rexo::ads::AdService::of(world()).onScreen()) {
        failedAt_ = now;
        return;
    }
    // After a continue the count is 1, so a second failure skips the video and goes straight to
    // the wait and the decline.
    if (!videoTried_ && report_.continues == 0) {
        videoTried_ = true;
        PressButton("WatchVideoBtn");
        if (NoVideoToastShown()) report_.video = "unavailable";
    } else if (!declined_ && now - failedAt_ >= DeclineAfter) {
        declined_ = true;
        if (videoTried_ && report_.video.empty()) report_.video = "not rewarded";
        if (!PressButton("NoThanksBtn")) level.CloseTimePop();
    }
}

// The level plays on after a failure: the video paid a continue.
void MissionBot::noteRevive() {
    ++report_.continues;
    report_.continueReason = report_.reason;
    report_.secondsAfterContinue = secondsLeft();
    if (report_.video.empty()) report_.video = "rewarded";
    report_.outcome = "playing";
    report_.reason.clear();
    // Back to -1 so that a later failure is recorded afresh, with its own reason and time.
    failedAt_ = -1;
    videoTried_ = false;
}

void MissionBot::leaveByResultPage() {
    const double now = world().clock().unscaledTime();
    if (pageAt_ < 0) {
        pageAt_ = now;
        // The fail page without a fail of time or health: biting rivals destroyed the level object.
        if (report_.outcome == "playing" && Shown(PlayArea::mYScript->LevelFailPage)) {
            report_.outcome = "fail";
            report_.reason = "rivals";
            report_.secondsLeft = secondsLeft();
        }
        // Taken on the page's first frame, so coins credited later are not counted: 500 at the
        // start and 620 now give 120.
        report_.coins = Coins() - coinsAtStart_;
        report_.seconds = now - startedAt_;
        if (const RampageBot* bot = rampage.get()) {
            report_.knocked = bot->KnockedByTag();
            if (report_.outcome != "complete") report_.damage = bot->DamageScore();
        }
    }
    if (now - pageAt_ < LeaveAfter) return;
    // Set before the callback and the press, so Update returns early from now on and the report
    // goes out once.
    leaving_ = true;
    if (onFinished) onFinished(report_);
    PressButton(report_.outcome == "complete" ? "Nextlevel" : "Home");
}

MissionBot::Report MissionBot::report() const {
    // Once the page has opened the stored report is final; until then running values are filled
    // into a copy.
    if (pageAt_ >= 0) return report_;
    Report now = report_;
    now.seconds = world().clock().unscaledTime() - startedAt_;
    if (report_.outcome == "playing") now.secondsLeft = secondsLeft();
    if (const RampageBot* bot = rampage.get()) {
        now.knocked = bot->KnockedByTag();
        if (report_.outcome != "complete") now.damage = bot->DamageScore();
    }
    return now;
}

}  // namespace game
