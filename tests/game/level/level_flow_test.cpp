/*
 * Plays whole city levels frame by frame and checks the start, the mission rows, the countdown,
 * both kinds of failure, completion, pausing and the pop-ups. A test builds a LevelWorld and takes
 * its Level view of the scene, and those that need the clock close the preview first, since it
 * holds the countdown. They then press buttons or call the handlers directly and let time pass.
 * Waits are measured with until, whose -1 on a timeout lies outside every range expected here, so
 * a page that never opens fails its test. The kill counters are static and outlive a world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GamePlayScript.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/MissionIcons.h"
#include "game/level/PlayArea.h"
#include "game/level/level_fixture.h"
#include "game/menu/MenuScript.h"
#include "game/services/AdManager.h"
#include "game/state/MyGameprefs.h"

using game::MissionKind;
using missions::LevelWorld;
using rexo::Prefs;

namespace {

// The preview's MissionTime text carries this same tag from the start, so only a search in
// TimerText tells that the last seconds have begun.
const char* kRed = "<color=#FF0000FF>";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The log lines written while fn runs.
template <class Fn>
std::string logOf(Fn fn) {
    // Takes everything written to stderr while fn runs, so callers search the result for parts and
    // don't compare it whole. GoogleTest allows one stderr capture at a time, so calls must not be
    // nested.
    testing::internal::CaptureStderr();
    fn();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(LevelStart, Level1ShowsItsPreviewTimeOneRowAndTheTarget) {
    LevelWorld w(1);
    auto level = w.level();
    EXPECT_TRUE(level.active("NewPrelevelTask"));
    // The limit of level 1 is 70 s: one full minute and 10 s left over, each padded to two digits.
    EXPECT_EQ(level.text("MissionTime").text,
              "Complete the Targets with in  <color=#FF0000FF> 01 : 10</color> minutes");
    EXPECT_EQ(level.text("TargetText").text, "Target   \n0 / 2");
    EXPECT_EQ(level.text("TimerText").text, "01 : 10");
    EXPECT_EQ(level.text("PreviewRow0Text").text, "Kill 2 Soldiers");
    EXPECT_EQ(level.object("PreviewRow0")->getComponent<rexo::Image>()->sprite,
              game::MissionIcons::Get().soldier);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(level.preview->MissionsObj_ui[i]) << i;
    // The tick object of a kind is the in-level row itself, which is how a kill of that kind finds
    // the row to update.
    EXPECT_EQ(level.task->TickObj_Soldier, level.hud->MissionsObj_ui[0]);

    // The in-level rows are filled a second after start.
    EXPECT_EQ(level.rowText(0), "");
    w.runFor(1.0f);
    EXPECT_EQ(level.rowText(0), "Kill 2 Soldiers");
    EXPECT_EQ(level.hud->MissionsObj_ui[0]->getComponent<rexo::Image>()->sprite,
              game::MissionIcons::Get().soldier);
    // Asks for existence because rowText gives "" both for a row not yet filled and for one that
    // is gone.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(level.rowExists(i)) << i;
}

TEST(LevelStart, RequirementsRowsAndIconsPerLevel) {
    struct Case {
        int level;
        const char* time;
        int rows;
        MissionKind first;
    };
    // Rows are handed out in the order of the kinds a level requires, so row 0 belongs to robots
    // in level 7 but to soldiers in level 9. No kind has a fixed row index.
    const Case cases[] = {{9, "05 : 00", 4, MissionKind::Soldier},
                          {7, "03 : 00", 3, MissionKind::Robots},
                          {12, "05 : 20", 4, MissionKind::AttackDinos}};
    for (const Case& c : cases) {
        LevelWorld w(c.level);
        w.runFor(1.0f);
        auto level = w.level();
        EXPECT_TRUE(contains(level.text("MissionTime").text, c.time)) << c.level;
        // With 3 rows in level 7, rows 0 to 2 must remain and row 3 must be gone.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(level.rowExists(i), i < c.rows) << c.level << " row " << i;
        EXPECT_EQ(level.task->TickObjOf(c.first), level.hud->MissionsObj_ui[0]) << c.level;
        EXPECT_EQ(level.preview->MyLevelMissionSprite[0], level.preview->IconOf(c.first)) << c.level;
        // None of the three levels has a statue mission, so its tick object stays null; code that
        // uses a tick object has to allow for that.
        EXPECT_FALSE(level.task->TickObj_Statue) << c.level;
    }
}

TEST(LevelStart, ZeroesTheKillCountersButNotTheMailBoxes) {
    // The counters are set before the level is built, as if left over from an earlier one. The
    // start clears soldiers and robots, while the 2 in Count_Boats comes through unchanged.
    game::DinoCollider::Count_Soldier = 5;
    game::DinoCollider::Count_Robots = 3;
    game::DinoCollider::Count_Boats = 2;
    LevelWorld w(2);
    EXPECT_EQ(game::DinoCollider::Count_Soldier, 0);
    EXPECT_EQ(game::DinoCollider::Count_Robots, 0);
    EXPECT_EQ(game::DinoCollider::Count_Boats, 2);
    EXPECT_EQ(w.level().task->TargetCountDone, 0);
}

TEST(MissionRows, ProgressThenTaskCompleted) {
    // The two missions add up to a target of 4 + 1 = 5, which is the total shown in TargetText
    // below.
    LevelWorld w(3);  // "Kill 4 Soldiers", "Kill 1 Robot"
    w.runFor(1.0f);
    auto level = w.level();
    const char* expected[] = {"Kill 4 Soldiers: 1/4", "Kill 4 Soldiers: 2/4", "Kill 4 Soldiers: 3/4",
                              "Task Completed"};
    for (const char* text : expected) {
        w.kill(MissionKind::Soldier);
        EXPECT_EQ(level.rowText(0), text);
    }
    EXPECT_EQ(level.text("TargetText").text, "Target   \n4 / 5");
    w.kill(MissionKind::Soldier);  // beyond the requirement
    // A surplus soldier must not stand in for the missing robot: counted, it would bring the total
    // to 5 of 5 and complete the level with a mission still open.
    EXPECT_EQ(level.task->TargetCountDone, 4);
    EXPECT_FALSE(level.area->_isLC);
}

TEST(MissionRows, Level9ThirdTankCountsNothing) {
    LevelWorld w(9);
    w.runFor(1.0f);
    auto level = w.level();
    w.kill(MissionKind::Tanker);
    w.kill(MissionKind::Tanker);
    EXPECT_EQ(level.rowText(1), "Task Completed");
    EXPECT_EQ(level.task->TargetCountDone, 2);
    // The row already reads "Task Completed", so writing that again would go unnoticed. With a
    // marker in its place, any write to the row by the third kill shows up.
    level.text("MissionRow1Text").text = "marker";
    w.kill(MissionKind::Tanker);
    EXPECT_EQ(level.task->TargetCountDone, 2);
    EXPECT_EQ(level.rowText(1), "marker");
}

TEST(MissionPanel, TogglesBetweenItsTwoHeights) {
    LevelWorld w(1);
    auto level = w.level();
    rexo::GameObject& panel = *level.object("MissionPanel");
    w.press("MissionPanelBtn");
    // The panel slides to its new height, so the position is read only after 0.55 s, when the move
    // must be over: 150 when open, 18 when closed.
    w.runFor(0.55f);
    EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 150);
    w.press("MissionPanelBtn");
    w.runFor(0.55f);
    EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 18);
    EXPECT_FALSE(level.hud->MissionsOped);
}

TEST(Zoom, TogglesBothCamerasBetween40And60) {
    LevelWorld w(1);
    auto level = w.level();
    w.press("zoomBtn");
    EXPECT_TRUE(game::GamePlayScript::IsZoomed);
    EXPECT_FLOAT_EQ(level.hud->levelCamera->fieldOfView(), 40);
    // The two cameras have to change together, so both are checked after each press.
    EXPECT_FLOAT_EQ(level.hud->pointerCam->fieldOfView(), 40);
    w.press("zoomBtn");
    EXPECT_FLOAT_EQ(level.hud->levelCamera->fieldOfView(), 60);
    EXPECT_FLOAT_EQ(level.hud->pointerCam->fieldOfView(), 60);
}

TEST(Countdown, WaitsForThePreviewThenTurnsRedAndFailsOnTime) {
    LevelWorld w(1);
    auto level = w.level();
    // Two seconds with the preview open must cost nothing: the clock still shows the full 70 s.
    w.runFor(2.0f);
    EXPECT_EQ(level.text("TimerText").text, "01 : 10");
    w.closePreview();
    EXPECT_FALSE(level.active("NewPrelevelTask"));
    EXPECT_TRUE(game::LevelMissionpage::gameStarted);
    EXPECT_TRUE(level.area->Is_GameStarted);

    // The text turns red with 5 s left, so 70 - 5 = 65 s after the preview closes. The limit is
    // raised to 70 because the default of 30 would end the wait early with -1.
    EXPECT_NEAR(w.until([&] { return contains(level.text("TimerText").text, kRed); }, 70), 65.0f, 0.05f);
    EXPECT_EQ(level.text("TimerText").text, "<color=#FF0000FF>00 : 05</color>");
    // Goes on from the moment the text turned red, so only the last 5 s remain to be measured.
    EXPECT_NEAR(w.until([&] { return level.timer->Is_LevelFail; }), 5.0f, 0.05f);
    EXPECT_TRUE(level.active("PopUpLevelFail"));
    EXPECT_TRUE(level.active("PopUpLevel2Fail"));
    EXPECT_EQ(level.text("Failmsg").text, "Watch Video to Get Time");
    EXPECT_EQ(level.text("TimerText").text, "<color=#FF0000FF>00 : 00</color>");
}

// The rewarded show finds no video, so the pop-up stays; a watched video gives 60 s and play goes on.
TEST(Countdown, TimeReviveAfterAWatchedVideo) {
    LevelWorld w(1);
    auto level = w.level();
    w.closePreview();
    // Cuts the remaining time to half a second so that the following second of play is sure to run
    // it out.
    level.timer->mf_LevelCompleteTimer = 0.5f;
    w.runFor(1.0f);
    ASSERT_TRUE(level.timer->Is_LevelFail);

    w.press("WatchVideo");
    w.runFor(1.0f);
    EXPECT_TRUE(level.active("PopUpLevelFail"));
    EXPECT_TRUE(level.timer->Is_LevelFail);

    // Hands the result straight to the ad manager, as no video can play here. The earlier press of
    // WatchVideo is still needed, because it makes the request that this result answers.
    level.ads->VideoWatchedSuccessfully(true);
    EXPECT_FALSE(level.active("FailPopUp"));
    EXPECT_FALSE(level.timer->Is_LevelFail);
    w.step();
    EXPECT_EQ(level.text("TimerText").text, "01 : 00");
    // 60 s granted less 2 s of play gives 58, which shows that the clock runs again and was not
    // merely refilled.
    w.runFor(2.0f);
    EXPECT_EQ(level.text("TimerText").text, "00 : 58");
}

TEST(Countdown, UnfinishedVideoLeavesTheLevelFailed) {
    LevelWorld w(1);
    auto level = w.level();
    w.closePreview();
    level.timer->mf_LevelCompleteTimer = 0.1f;
    w.runFor(0.5f);
    w.press("WatchVideo");
    // A video that was broken off grants nothing: the fail flag and the pop-up both stay as they
    // were.
    level.ads->VideoWatchedSuccessfully(false);
    EXPECT_TRUE(level.active("PopUpLevelFail"));
    EXPECT_TRUE(level.timer->Is_LevelFail);
}

TEST(HealthFailure, StopsTheClockAndAVideoRestoresFiftyHealth) {
    LevelWorld w(1);
    auto level = w.level();
    w.closePreview();
    level.timer->mf_LevelCompleteTimer = 30;
    // Damage equal to the whole health brings it down to exactly 0, and that must already count as
    // a failure.
    level.dino->ApplyDamagetoDino(level.body->DinoHealth);
    EXPECT_TRUE(level.timer->Is_LevelFail);
    EXPECT_EQ(level.text("Failmsg").text, "Watch Video to Get Health");
    // The clock must stand still after a failure by health too: 3 s later it still shows the 30 s
    // set above.
    w.runFor(3.0f);
    EXPECT_EQ(level.text("TimerText").text, "00 : 30");

    w.press("WatchVideo");
    // The same report as for a time failure, but the reward follows the cause: health goes to 50
    // and no time is added.
    level.ads->VideoWatchedSuccessfully(true);
    EXPECT_FLOAT_EQ(level.body->DinoHealth, 50);
    EXPECT_FALSE(level.area->_isHeathEffected);
    EXPECT_FALSE(level.active("FailPopUp"));
    // Play resumes from the 30 s left, so 1.1 s later the clock shows 29; a time reward would show
    // far more.
    w.runFor(1.1f);
    EXPECT_EQ(level.text("TimerText").text, "00 : 29");
}

TEST(LevelComplete, ClockStopsAtTheLastKillPageAfterTwoSecondsReportsAfterOneAndAHalf) {
    LevelWorld w(1);
    auto level = w.level();
    w.runFor(1.0f);
    w.closePreview();
    // Sets a known time so that the frozen clock can be recognised: it must read 12 now and still
    // when the page opens.
    level.timer->mf_LevelCompleteTimer = 12;
    w.trampleSoldier();  // counts twice: the trample and the soldier's own death
    EXPECT_EQ(level.rowText(0), "Task Completed");
    EXPECT_TRUE(level.area->_isLC);
    // The timer notices the completion in its own frame, not during the kill, so one step is
    // needed before its flag is read.
    w.step();
    EXPECT_TRUE(level.timer->tempLevelComplete);
    EXPECT_EQ(level.text("TimerText").text, "00 : 12");

    EXPECT_NEAR(w.until([&] { return level.active("LevelCompletePage"); }), 2.0f, 0.05f);
    EXPECT_EQ(level.text("TimerText").text, "00 : 12");
    EXPECT_EQ(Prefs::GetInt(game::MyGameprefs::UnLckLevels1), 2);
    // The reports give the stored coin balance as the score, so it is read here, after the reward
    // has been paid.
    const int coins = Prefs::GetInt(game::MyGameprefs::Coinns);
    EXPECT_GE(coins, 850);

    // The reports are due 1.5 s after the page: nothing may appear in the first 1.4 s, and both
    // must be there after 1.55 s.
    std::string log = logOf([&] { w.runFor(1.4f); });
    EXPECT_FALSE(contains(log, "LCPage"));
    log = logOf([&] { w.runFor(0.15f); });
    const std::string tail = " level 1 score " + std::to_string(coins);
    EXPECT_TRUE(contains(log, "page report LCPage" + tail)) << log;
    EXPECT_TRUE(contains(log, "action report Lvl_Win" + tail)) << log;
    EXPECT_LT(log.find("LCPage"), log.find("Lvl_Win"));
}

TEST(LevelComplete, RunsOnce) {
    LevelWorld w(2);
    auto level = w.level();
    w.closePreview();
    level.area->LevelCompleteIn();
    w.runFor(1.0f);
    level.area->LevelCompleteIn();
    // The first call set a wait of 2 s and 1 s of it has passed. If the second call started the
    // wait anew, the page would take 2 s from here instead of 1.
    EXPECT_NEAR(w.until([&] { return level.active("LevelCompletePage"); }), 1.0f, 0.05f);
    const int coins = Prefs::GetInt(game::MyGameprefs::Coinns);
    // Leaves time for a second completion to show itself; the reward must not be paid twice.
    w.runFor(3.0f);
    EXPECT_EQ(Prefs::GetInt(game::MyGameprefs::Coinns), coins);
}

TEST(LevelComplete, PauseDelaysThePage) {
    LevelWorld w(2);
    auto level = w.level();
    w.closePreview();
    level.area->LevelCompleteIn();
    w.runFor(1.0f);
    w.press("PauseBtn");
    EXPECT_TRUE(level.active("PausePage"));
    EXPECT_EQ(rexo::Time::timeScale(), 0);
    // Far longer than the second still to wait, so the page would open here if its delay ignored
    // the time scale of 0.
    w.runFor(5.0f);
    EXPECT_FALSE(level.active("LevelCompletePage"));
    level.area->PauseOut();
    EXPECT_FALSE(level.active("PausePage"));
    // The delay goes on where the pause caught it: 1 s had passed before, so 1 s remains.
    EXPECT_NEAR(w.until([&] { return level.active("LevelCompletePage"); }), 1.0f, 0.05f);
}

// The unlock rule: the highest unlocked level completed unlocks the next; a replay unlocks nothing.
TEST(LevelComplete, UnlocksTheNextLevelOnce) {
    struct Case {
        int level, unlocked, after;
    };
    // Completing 4 with 4 unlocked gives 5. Completing 4 again with 5 unlocked must not reach 6,
    // and completing 3 must not pull the value back to 4.
    for (const Case& c : {Case{4, 4, 5}, Case{4, 5, 5}, Case{3, 5, 5}}) {
        LevelWorld w(c.level, c.unlocked);
        w.closePreview();
        w.level().area->LevelCompleteIn();
        w.runFor(2.1f);
        EXPECT_EQ(Prefs::GetInt(game::MyGameprefs::UnLckLevels1), c.after) << c.level << "/" << c.unlocked;
    }
}

TEST(LevelFail, DecliningOpensTheFailPageThenReports) {
    LevelWorld w(1);
    auto level = w.level();
    // A known balance, which has to turn up both on the fail page and as the score in the two
    // reports.
    Prefs::SetInt(game::MyGameprefs::Coinns, 420);
    w.closePreview();
    level.timer->mf_LevelCompleteTimer = 0.1f;
    w.runFor(0.5f);
    w.press("NoThanks");
    EXPECT_NEAR(w.until([&] { return level.active("LevelFailPage"); }), 1.0f, 0.05f);
    EXPECT_FALSE(level.active("FailPopUp"));
    EXPECT_EQ(level.text("FailCoins").text, "420");
    std::string log = logOf([&] { w.runFor(1.4f); });
    EXPECT_FALSE(contains(log, "LFPage"));
    log = logOf([&] { w.runFor(0.15f); });
    EXPECT_TRUE(contains(log, "page report LFPage level 1 score 420")) << log;
    EXPECT_TRUE(contains(log, "action report Lvl_Fail level 1 score 420")) << log;
}

TEST(PausePage, RetryLeadsToTheFailPage) {
    LevelWorld w(5);
    auto level = w.level();
    w.closePreview();
    w.press("PauseBtn");
    // Retry from the pause page counts as a failed level and doesn't restart it directly.
    w.press("retryLevel");
    // The time scale has to come back to 1 on leaving the pause, or everything timed by it would
    // stand still on the next page.
    EXPECT_EQ(rexo::Time::timeScale(), 1);
    EXPECT_TRUE(level.timer->Is_LevelFail);
    EXPECT_FALSE(level.active("PausePage"));
    EXPECT_TRUE(level.active("LevelFailPage"));
}

TEST(PausePage, HomeLeadsToTheMenu) {
    LevelWorld home(5);
    home.closePreview();
    home.press("PauseBtn");
    home.press("Home_btn");
    EXPECT_EQ(rexo::Time::timeScale(), 1);
    EXPECT_TRUE(game::MenuScript::ComingForLevels);
    // Accepts from 0 to 0.4 s for the scene change, while the -1 of a timeout still fails.
    EXPECT_NEAR(home.until([&] { return home.scene() == "Menu"; }), 0.2f, 0.2f);
}

TEST(PausePage, CloseButtonResumes) {
    LevelWorld w(1);
    w.closePreview();
    w.press("PauseBtn");
    // Goes through the button, whereas the test of the delayed page calls PauseOut itself.
    w.press("closeBtnPause");
    EXPECT_EQ(rexo::Time::timeScale(), 1);
    EXPECT_FALSE(w.level().active("PausePage"));
}

TEST(MissionCompletePopUp, OpensAfterASecondAndCloses) {
    LevelWorld w(6);
    auto level = w.level();
    // The flag is static, so closing the page must clear it or it would stay set beyond this
    // level.
    game::PlayArea::IsIn_missionComplete = true;
    level.area->MissionCompleteIn();
    EXPECT_NEAR(w.until([&] { return level.active("MissionCompletePage"); }), 1.0f, 0.05f);
    w.press("CloseMission");
    EXPECT_FALSE(game::PlayArea::IsIn_missionComplete);
    EXPECT_FALSE(level.active("MissionCompletePage"));
}

TEST(HelpPage, OnlyOnTheFirstVisitOfLevel1) {
    {
        // The inner scope ends this world before the next one is built. On a first visit the help
        // page comes before the preview, which opens only when the help is closed.
        LevelWorld w(1, 1, true);
        auto level = w.level();
        EXPECT_TRUE(level.active("HelpPage"));
        EXPECT_FALSE(level.active("NewPrelevelTask"));
        w.press("HelpcloseBtn");
        EXPECT_FALSE(level.active("HelpPage"));
        EXPECT_TRUE(level.active("NewPrelevelTask"));
        EXPECT_EQ(level.text("MissionTime").text,
                  "Complete the Targets with in  <color=#FF0000FF> 01 : 10</color> minutes");
    }
    LevelWorld again(1);
    EXPECT_FALSE(again.level().active("HelpPage"));
    EXPECT_TRUE(again.level().active("NewPrelevelTask"));
}

TEST(BloodFlash, FadesTheOverlayInAndOut) {
    LevelWorld w(1);
    auto level = w.level();
    auto* overlay = level.object("BloodImage")->getComponent<rexo::Image>();
    level.area->Call_BloodEffect();
    EXPECT_NEAR(w.until([&] { return overlay->color.a >= 0.7f; }), 0.35f, 0.05f);
    // The peak has to be awaited first, since an overlay that is still clear would meet this
    // condition at once.
    EXPECT_NEAR(w.until([&] { return overlay->color.a <= 0.0f; }), 0.4f, 0.05f);
}
