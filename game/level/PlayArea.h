#pragma once
// The level controller: play begins when the preview closes; the level completes once (the complete page
// 2 s later, the ad reports 1.5 s after that), fails on time or health with a pop-up that offers a rewarded
// video for 60 s more or 50 health, and leads to the fail page when declined. Pause, the blood flash and the
// moves out of the level.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class AudioSource;
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class PlayArea : public rexo::Behaviour {
  public:
    static constexpr float LevelUpDelay = 2.0f;
    static constexpr float AdReportDelay = 1.5f;
    static constexpr float MissionUpDelay = 1.0f;
    static constexpr float FailPageDelay = 1.0f;
    static constexpr float BloodDelay = 0.1f;
    static constexpr const char* HealthFailMessage = "Watch Video to Get Health";
    static constexpr const char* TimeFailMessage = "Watch Video to Get Time";

    static rexo::Ref<PlayArea> mYScript;
    // A mission-complete pop-up is up; opponents hold fire meanwhile.
    static inline bool IsIn_missionComplete = false;

    rexo::Ref<rexo::Text> Text_TargetCount;    // "Target   \n" done " / " total
    rexo::Ref<rexo::GameObject> MissionsTask;  // carries the CityTaskScript
    bool Is_GameStarted = false;               // the preview was closed; the timer runs only then
    float gameMode = 0;                        // copy of "GameModeA"
    bool _isLC = false;                        // the level-complete sequence has started
    bool _isHeathEffected =
        false;  // the current failure came from health, not time (spelled as the game names it)
    rexo::Ref<rexo::Text> Failmsg_txt;
    rexo::Ref<rexo::GameObject> PopUpLevelFail;  // part of the fail pop-up; its parent is the pop-up itself
    rexo::Ref<rexo::GameObject> PopUpLevel2Fail;
    rexo::Ref<rexo::GameObject> LevelCompletePage, LevelFailPage, MissionCompletePage, PausePage;
    rexo::Ref<rexo::GameObject> mg_BloodEffect;  // the full-screen blood overlay with a FadeInOut
    // Level end sounds: objects carrying an audio source.
    rexo::Ref<rexo::GameObject> Sound_TimeUp, Sound_LevelComp, Sound_LevelComp2, Sound_LevelFail,
        Sound_LevelFail2;
    rexo::Ref<rexo::AudioSource> Sound_Blast1, Sound_Blast2, Sound_Human, Sound_tankShoot, Sound_tankmove;
    rexo::Ref<rexo::AudioSource> Sound_Button;

    // Home button of the pause page: back to the menu's dinosaur selection.
    void HomePage();
    // Replays the current level scene.
    void RetryLevel();

    // The preview was closed: play and the timer start.
    void removeMissionOut();
    // The mission is fulfilled; runs once per level.
    void LevelCompleteIn();
    void LevelUpPopup();
    void CALL_LCAD();
    // The level unlock rule for the level just completed.
    void CheckUnLocks();
    // An opponent carrying a follow-up mission died (the caller sets IsIn_missionComplete).
    void MissionCompleteIn();
    void MissionUpPopup();
    void CloseMissionCompletpage();  // spelled as the game names it

    // Health is gone.
    void makeFailForce();
    // Shows the fail pop-up with its video offer.
    void LevelFailIn();
    // Continue: a rewarded video, then 60 s more or 50 health; an unfinished video leaves the pop-up up.
    void ResumeGamePlay();
    // Continue without a video.
    void DummyResume();
    // Decline: the fail page 1 s later.
    void CloseTimePop();
    void LevelFailPopUp();
    void CALL_LFAD();

    void PauseClick();
    void PauseOut();
    void TimeOff();
    // The dinosaur was hit: the blood overlay flashes.
    void Call_BloodEffect();
    void Call_FBShare();
    void TimesUpIn() { Play(Sound_TimeUp); }
    void MoreGamesShow() {}

  protected:
    void Awake() override { mYScript = this; }
    void Start() override;

  private:
    void ButtonSound();
    static void Play(const rexo::Ref<rexo::GameObject>& sound);
    void Revive(bool rewarded);
    void DinoIdleInCity() const;
    bool InCityScene() const;
};

}  // namespace game
