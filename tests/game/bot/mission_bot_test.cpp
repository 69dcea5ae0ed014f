#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/kv_store.h"
#include "game/bot/Autoplay.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/PlayArea.h"
#include "game/level/level_fixture.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"

using missions::LevelWorld;
using rexo::Prefs;

namespace {
std::vector<nlohmann::json> lines(const std::string& summary) {
    std::vector<nlohmann::json> out;
    std::istringstream in(summary);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
}  // namespace

// The bot plays levels 1 and 2 through the level's pages and the menu: level 1 is won by a trampled
// soldier, level 2 (which wants a rival dinosaur) runs out of time, the video finds nothing, the bot
// declines and leaves by the fail page.
TEST(MissionBot, PlaysARangeOfLevelsThroughTheirPages) {
    LevelWorld w(1);
    game::Autoplay autoplay(*w, std::make_pair(1, 2));
    game::Loading_RS::GoThrough("Ingame_BK");  // the bot joins at the next load of the level
    ASSERT_GE(w.until([&] { return game::PlayArea::mYScript && game::PlayArea::mYScript->Is_GameStarted; }),
              0);
    EXPECT_FALSE(w.level().active("NewPrelevelTask"));

    w.runFor(1.0f);
    w.trampleSoldier();
    ASSERT_GE(w.until([&] { return w.scene() == "Menu"; }), 0);
    EXPECT_EQ(Prefs::GetInt(game::MyGameprefs::UnLckLevels1), 2);
    ASSERT_GE(w.until([&] { return w.scene() == "Ingame_BK"; }), 0);
    EXPECT_EQ(Prefs::GetInt(game::MyGameprefs::Current1Level), 2);
    EXPECT_FALSE(autoplay.Finished());

    ASSERT_GE(w.until([&] { return autoplay.Finished(); }, 120), 0);
    const auto played = lines(autoplay.Summary());
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0]["level"], 1);
    EXPECT_EQ(played[0]["outcome"], "complete");
    EXPECT_GT(played[0]["secondsLeft"].get<int>(), 60);
    EXPECT_EQ(played[0]["coins"], 850 + (played[0]["damage"].get<int>() + 1) / 2);
    EXPECT_EQ(played[1]["level"], 2);
    EXPECT_EQ(played[1]["outcome"], "fail");
    EXPECT_EQ(played[1]["reason"], "time");
    EXPECT_EQ(played[1]["secondsLeft"], 0);
    EXPECT_EQ(played[1]["coins"], 0);
    EXPECT_GE(w.until([&] { return w.scene() == "Menu"; }), 0);  // left by the fail page's "Home"
}
