/*
 * Runs the end of a level, its pauses and the ways out of it. Completion enters through
 * LevelCompleteIn or MissionCompleteIn and failure through LevelFailIn; named invokes then space
 * out the pages and ad reports. The flag _isHeathEffected carries the cause of a failure from
 * makeFailForce to the pop-up text and on to Revive, which picks what to restore. Time scale is
 * shared by the whole engine, so whatever leaves a pause has to set it back to 1.
 */
#include "game/level/PlayArea.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelChoice.h"
#include "game/level/ParentPage.h"
#include "game/menu/MenuScript.h"
#include "game/services/AdManager.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"
#include "game/state/ProgressRules.h"
#include "game/ui/FadeInOut.h"

namespace game {

using rexo::Prefs;

rexo::Ref<PlayArea> PlayArea::mYScript;

namespace {

int StoredLevel() {
    return LevelChoice::Level();
}

// The page and action reports of a level's end, with the level and the coin balance.
void Report(AdManager::PageType page, AdManager::Actiontype action) {
    // Without an ad manager both reports are dropped and the level end goes on as usual.
    AdManager* ads = AdManager::instance.get();
    if (!ads) return;
    const int level = StoredLevel(), coins = Prefs::GetInt(MyGameprefs::Coinns);
    ads->RunActions(page, level, coins);
    ads->RunActions(action, level, coins);
}

void SetActive(const rexo::Ref<rexo::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

void PlayArea::Play(const rexo::Ref<rexo::GameObject>& sound) {
    // A null object and an object without an audio source both stay silent, so callers need not
    // check their sound fields.
    if (auto* source = sound ? sound->getComponent<rexo::AudioSource>() : nullptr) source->play();
}

void PlayArea::ButtonSound() {
    if (Sound_Button) Sound_Button->play();
}

bool PlayArea::InCityScene() const {
    return world().scenes().activeName() == MenuScript::MainGameScene;
}

void PlayArea::DinoIdleInCity() const {
    if (InCityScene() && DinoController::myScript) DinoController::myScript->MakeIdle();
}

void PlayArea::Start() {
    // The flag is static and outlives the scene; a level left with the pop-up open would otherwise
    // start the next one with opponents holding fire.
    IsIn_missionComplete = false;
    gameMode = static_cast<float>(Prefs::GetInt(MyGameprefs::GameMode));
    if (AdManager* ads = AdManager::instance.get())
        ads->RunActions(AdManager::PageType::InGame, StoredLevel(), 0);
}

void PlayArea::HomePage() {
    // The pause page leaves time at 0, so it is restored before the scene change.
    rexo::Time::setTimeScale(1);
    ButtonSound();
    MenuScript::ComingForLevels = true;
    Loading_RS::GoThrough("Menu");
}

void PlayArea::RetryLevel() {
    ButtonSound();
    rexo::Time::setTimeScale(1);
    Loading_RS::GoThrough(world().scenes().activeName());
}

void PlayArea::removeMissionOut() {
    // Set ahead of the scene check, so play starts in any scene, while TaskOut is called in the
    // city scene alone.
    Is_GameStarted = true;
    if (!InCityScene()) return;
    if (CityTaskScript* task = MissionsTask ? MissionsTask->getComponent<CityTaskScript>() : nullptr)
        task->TaskOut();
}

void PlayArea::LevelCompleteIn() {
    // A second call stops here, so the pop-up, its reward and the unlock are not scheduled twice.
    if (_isLC) return;
    _isLC = true;
    DinoIdleInCity();
    invoke("LevelUpPopup", LevelUpDelay, [this] { LevelUpPopup(); });
    Play(Sound_LevelComp);
}

void PlayArea::LevelUpPopup() {
    Play(Sound_LevelComp2);
    DinoCollider::Is_LeveComplete = false;
    SetActive(LevelCompletePage, true);  // the page credits the reward as it opens
    CheckUnLocks();
    // With LevelUpDelay 2 and AdReportDelay 1.5, the report goes out 3.5 s after LevelCompleteIn.
    invoke("CALL_LCAD", AdReportDelay, [this] { CALL_LCAD(); });
}

void PlayArea::CALL_LCAD() {
    Report(AdManager::PageType::LCPage, AdManager::Actiontype::Lvl_Win);
}

void PlayArea::CheckUnLocks() {
    const CityTaskScript* task = CityTaskScript::myScript.get();
    // Only the city scene with a live task unlocks levels; elsewhere a completed level changes no
    // progress here.
    if (!InCityScene() || !task) return;
    ProgressRules::ApplyLevelUnlock(task->CurrentLevel);
    rexo::log::info("level", " " + std::to_string(task->CurrentLevel));
}

void PlayArea::MissionCompleteIn() {
    Play(Sound_LevelComp);
    DinoIdleInCity();
    invoke("MissionUpPopup", MissionUpDelay, [this] { MissionUpPopup(); });
}

void PlayArea::MissionUpPopup() {
    Play(Sound_LevelComp2);
    DinoCollider::Is_LeveComplete = false;
    SetActive(MissionCompletePage, true);
}

void PlayArea::CloseMissionCompletpage() {
    ButtonSound();
    // Ends the state that the caller of MissionCompleteIn began.
    IsIn_missionComplete = false;
    SetActive(MissionCompletePage, false);
}

void PlayArea::makeFailForce() {
    rexo::log::info("level", "----- Health BAsed");
    if (GameTimerHandler::myScript) GameTimerHandler::myScript->Is_LevelFail = true;
    // Has to be set before LevelFailIn, which chooses the message by it.
    _isHeathEffected = true;
    LevelFailIn();
}

void PlayArea::LevelFailIn() {
    Play(Sound_LevelFail);
    DinoIdleInCity();
    SetParentActive(PopUpLevelFail.get(), true);
    SetActive(PopUpLevel2Fail, true);
    // A failure that did not come through makeFailForce finds the flag false and gets the time
    // message.
    if (Failmsg_txt) Failmsg_txt->text = _isHeathEffected ? HealthFailMessage : TimeFailMessage;
}

void PlayArea::ResumeGamePlay() {
    AdManager* ads = AdManager::instance.get();
    if (!ads) {
        rexo::log::warn("level", "no ad manager: no video to continue with");
        return;
    }
    // The level may be gone by the time the video ends, so the callback holds a Ref and tests it
    // instead of capturing this.
    rexo::Ref<PlayArea> self(this);
    ads->ShowRewardVideoWithCallback([self](bool rewarded) {
        if (PlayArea* level = self.get()) level->Revive(rewarded);
    });
}

void PlayArea::DummyResume() {
    Revive(true);
}

void PlayArea::Revive(bool rewarded) {
    // Returning before the flag is touched keeps the cause of the failure, so another try still
    // restores the right thing.
    if (!rewarded) return;
    if (_isHeathEffected) {
        if (DinoController::myScript) DinoController::myScript->Call_VideoSuccessEvent();
        // Cleared once health is restored, so that a later failure on time gets its own message
        // and its own way to continue.
        _isHeathEffected = false;
    } else if (GameTimerHandler::myScript) {
        GameTimerHandler::myScript->watchVideoContinue();
    }
}

void PlayArea::CloseTimePop() {
    ButtonSound();
    // The fail pop-up stays on screen during this delay; LevelFailPopUp takes it down as the fail
    // page opens.
    invoke("LevelFailPopUp", FailPageDelay, [this] { LevelFailPopUp(); });
}

void PlayArea::LevelFailPopUp() {
    Play(Sound_LevelFail2);
    SetParentActive(PopUpLevelFail.get(), false);
    SetActive(LevelFailPage, true);
    invoke("CALL_LFAD", AdReportDelay, [this] { CALL_LFAD(); });
}

void PlayArea::CALL_LFAD() {
    Report(AdManager::PageType::LFPage, AdManager::Actiontype::Lvl_Fail);
}

void PlayArea::PauseClick() {
    ButtonSound();
    SetActive(PausePage, true);
    // Time stands still until PauseOut, HomePage or RetryLevel sets the scale back to 1.
    rexo::Time::setTimeScale(0);
}

void PlayArea::PauseOut() {
    rexo::Time::setTimeScale(1);
    ButtonSound();
    SetActive(PausePage, false);
}

void PlayArea::TimeOff() {
    rexo::Time::setTimeScale(0);
}

void PlayArea::Call_BloodEffect() {
    // The fade is a routine that the overlay's own FadeInOut runs; without the overlay or that
    // component the hit shows no flash.
    if (FadeInOut* fade = mg_BloodEffect ? mg_BloodEffect->getComponent<FadeInOut>() : nullptr)
        fade->startRoutine(fade->Call_Fade(BloodDelay));
}

void PlayArea::Call_FBShare() {
    if (AdManager* ads = AdManager::instance.get()) ads->FacebookShare(0);
}

}  // namespace game
