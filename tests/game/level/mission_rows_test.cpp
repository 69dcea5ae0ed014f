// The mission row refresh and the mission check.
#include "engine/ui/text.h"
#include "game/level/CityTaskScript.h"
#include "game/level/PlayArea.h"
#include "game/level/smash_fixture.h"

namespace smash {
namespace {

using game::DinoCollider;

// CheckDataObj reads the caption it wrote the time before: from "Kill 4 soldiers: 1/4" it must
// replace the count, not append a second one. When the count reaches the target, the whole caption
// gives way to the completed text.
TEST_F(SmashTest, MissionRowCountsUpThenTurnsGreen) {
    rexo::GameObject& row = w.make("Row");
    rexo::Text& text = w.make("Text", &row.transform()).addComponent<rexo::Text>();
    text.text = "Kill 4 soldiers";
    const char* expected[] = {"Kill 4 soldiers: 1/4", "Kill 4 soldiers: 2/4", "Kill 4 soldiers: 3/4"};
    for (int n = 1; n <= 3; ++n) {
        DinoCollider::CheckDataObj(&row, &text, n, 4, "");
        EXPECT_EQ(text.text, expected[n - 1]);
    }
    DinoCollider::CheckDataObj(&row, &text, 4, 4, "");
    EXPECT_EQ(text.text, "Task Completed");
    EXPECT_EQ(text.color, rexo::Color::green());
}

// The text is valid and 2 of 2 would complete the row, so an unchanged caption shows that a null
// row stops the refresh altogether.
TEST_F(SmashTest, MissionRowWithoutItsRowObjectStaysAsItIs) {
    rexo::Text& text = w.make("Text").addComponent<rexo::Text>();
    text.text = "Kill 2 soldiers";
    DinoCollider::CheckDataObj(nullptr, &text, 2, 2, "");
    EXPECT_EQ(text.text, "Kill 2 soldiers");
}

// Even with 50 soldiers counted and a score of 120, the check must not write the damage score,
// which the fixture set to 0.
TEST_F(SmashTest, WithoutAMissionNoKillCompletesTheLevel) {
    DinoCollider::Count_Soldier = 50;
    body->ScoreInGame = 120;
    body->TargetCheck();
    EXPECT_EQ(DinoCollider::DamageScore, 0);
}

// Level 6 wants 6 soldiers, 3 robots and 1 rival dinosaur; robots and the rival are done, 5 soldiers too.
class LevelSixTest : public SmashTest {
  protected:
    LevelSixTest() {
        // Created inactive, with the static pointer assigned by hand, so the test alone decides
        // the mission's numbers.
        rexo::GameObject& missions = w.make("Missions", nullptr, false);
        task = &missions.addComponent<game::CityTaskScript>();
        game::CityTaskScript::myScript = task;
        task->Count_Soldier = 6, task->Count_Robots = 3, task->Count_AttackDinos = 1;
        // The totals follow from the kinds: 6 + 3 + 1 = 10 wanted and 5 + 3 + 1 = 9 done. A test
        // that changes a counter may have to change the done count with it.
        task->TargetCount = 10, task->TargetCountDone = 9;
        rexo::GameObject& row = w.make("Row");
        w.make("Icon", &row.transform());
        rowText = &w.make("Text", &row.transform()).addComponent<rexo::Text>();
        rowText->text = "Kill 6 soldiers: 5/6";
        task->TickObj_Soldier = &row;

        rexo::GameObject& flow = w.make("PlayArea", nullptr, false);
        level = &flow.addComponent<game::PlayArea>();
        game::PlayArea::mYScript = level;
        level->Text_TargetCount = &w.make("Target").addComponent<rexo::Text>();
        DinoCollider::Count_Soldier = 5, DinoCollider::Count_Robots = 3, DinoCollider::Count_AttackDinos = 1;
    }

    // Plain pointers to components that live in the fixture's world; they are not to be deleted
    // here.
    game::CityTaskScript* task = nullptr;
    game::PlayArea* level = nullptr;
    rexo::Text* rowText = nullptr;
};

TEST_F(LevelSixTest, TrampledSoldierCountsTwiceTowardsTheTarget) {
    // Three soldiers, three robots and one rival make the 7 below. One trampling adds two to both
    // counts, giving 5 and 9, which is still a soldier short of completion.
    DinoCollider::Count_Soldier = 3;
    task->TargetCountDone = 7;
    body->CollionChecker(prop("Soldier"));
    // Counted by the trampling and by the death, and so twice towards the target.
    EXPECT_EQ(DinoCollider::Count_Soldier, 5);
    EXPECT_EQ(task->TargetCountDone, 9);
    EXPECT_EQ(rowText->text, "Kill 6 soldiers: 5/6");
    EXPECT_FALSE(level->_isLC);
}

TEST_F(LevelSixTest, SixthSoldierCompletesTheLevel) {
    rexo::Text& display = w.make("Damage").addComponent<rexo::Text>();
    body->Text_ScoreInGame = &display;
    // A starting score unlike the body's shows which collider is paid: the kill's 50 raises this
    // one to 350, while the trampling's 10 goes to the body. The level's damage is 10 + 50 = 60,
    // so the 300 must not leak into it.
    bullet->ScoreInGame = 300;
    body->CollionChecker(prop("Soldier"));
    EXPECT_EQ(level->Text_TargetCount->text, "Target   \n9 / 10");
    EXPECT_TRUE(level->_isLC);
    // The trampling's points go to the body, the kill's score to the collider made last; the level has one
    // damage score of both, and the complete page is paid what the display showed.
    EXPECT_EQ(body->ScoreInGame, 10);
    EXPECT_EQ(bullet->ScoreInGame, 350);
    EXPECT_EQ(DinoCollider::LevelDamage, 60);
    EXPECT_EQ(DinoCollider::DamageScore, 60);
    EXPECT_EQ(display.text, "Damage   60");
}

// With the requirement met at 6 of 6 and 10 of 10, neither a stag nor a further soldier may push
// the done count past the target or reopen the finished row.
TEST_F(LevelSixTest, SoldiersBeyondTheRequirementAndAnimalsLeaveTheMissionAlone) {
    DinoCollider::Count_Soldier = 6;
    task->TargetCountDone = 10;
    rowText->text = "Task Completed";
    body->CollionChecker(prop("Stag"));
    EXPECT_EQ(task->TargetCountDone, 10);
    body->CollionChecker(prop("Soldier"));
    EXPECT_EQ(task->TargetCountDone, 10);
    EXPECT_EQ(rowText->text, "Task Completed");
}

TEST_F(LevelSixTest, MissingKillsKeepTheLevelRunning) {
    // One robot short. The contact fills the soldiers' requirement, yet the level must go on, and
    // the damage score stays 0 because it is settled on completion.
    DinoCollider::Count_Robots = 2;
    body->CollionChecker(prop("Soldier"));
    EXPECT_FALSE(level->_isLC);
    EXPECT_EQ(DinoCollider::DamageScore, 0);
}

}  // namespace
}  // namespace smash
