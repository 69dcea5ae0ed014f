// The mission row refresh and the mission check without a task script.
#include "engine/ui/text.h"
#include "smash_fixture.h"

namespace smash {
namespace {

using game::DinoCollider;

// The same text object is passed on each call, so from the second call on it already ends in a
// count. "Kill 4 soldiers: 1/4" must become "Kill 4 soldiers: 2/4", with the old count replaced
// and not followed by another.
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

// The count equals the goal here, which would normally complete the row, yet the null row leaves
// the text untouched.
TEST_F(SmashTest, MissionRowWithoutItsRowObjectStaysAsItIs) {
    rexo::Text& text = w.make("Text").addComponent<rexo::Text>();
    text.text = "Kill 2 soldiers";
    DinoCollider::CheckDataObj(nullptr, &text, 2, 2, "");
    EXPECT_EQ(text.text, "Kill 2 soldiers");
}

TEST_F(SmashTest, WithoutAMissionNoKillCompletesTheLevel) {
    // Kills and score are both well above zero, so the unchanged DamageScore comes from the absent
    // mission and not from a lack of progress.
    DinoCollider::Count_Soldier = 50;
    body->ScoreInGame = 120;
    body->TargetCheck();
    EXPECT_EQ(DinoCollider::DamageScore, 0);
}

}  // namespace
}  // namespace smash
