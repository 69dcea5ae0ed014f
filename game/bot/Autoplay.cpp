#include "game/bot/Autoplay.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "game/bot/RampageBot.h"
#include "game/menu/MenuScript.h"
#include "game/state/MyGameprefs.h"

namespace game {

Autoplay::Autoplay(rexo::World& world) : world_(world) {
    subscription_ = world_.scenes().subscribeLoaded([this](int) { onSceneLoaded(); });
}

Autoplay::~Autoplay() {
    world_.scenes().unsubscribeLoaded(subscription_);
}

void Autoplay::onSceneLoaded() {
    if (world_.scenes().activeName() != MenuScript::MainGameScene) return;
    bot_ = &world_.createObject("AutoplayBot").addComponent<RampageBot>();
    level_ = rexo::Prefs::GetInt(MyGameprefs::Current1Level);
    startedAt_ = world_.clock().unscaledTime();
}

std::string Autoplay::Summary() const {
    nlohmann::json knocked = nlohmann::json::object();
    int damage = 0;
    if (const RampageBot* bot = bot_.get()) {
        for (const auto& [tag, count] : bot->KnockedByTag()) knocked[tag] = count;
        damage = bot->DamageScore();
    }
    const double seconds = bot_ ? world_.clock().unscaledTime() - startedAt_ : 0.0;
    nlohmann::json summary = {{"level", level_},
                              {"seconds", std::round(seconds * 100) / 100},
                              {"damage", damage},
                              {"knocked", knocked}};
    return summary.dump();
}

}  // namespace game
