/*
 * Chooses which one of four network buttons to show, from flags and a position kept in the
 * persistent store. Open fills in the reward texts and GetBtnDisplay makes the choice; a click
 * handler passes its reward to the ad manager and then has the choice made again. The stored
 * position moves on with each button chosen, so the next choice starts at the following network.
 */
#include "game/services/SocialBtnsController.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/services/AdManager.h"
#include "game/services/ServiceKeys.h"

namespace game {

using rexo::Prefs;

rexo::Ref<SocialBtnsController> SocialBtnsController::instance;

namespace {
bool used(int network) {
    // A missing flag reads as "false"; any other stored text counts as used.
    return Prefs::GetString(ServiceKeys::SocialUsed[network], "false") != "false";
}
}  // namespace

std::array<rexo::Ref<rexo::GameObject>, SocialBtnsController::NetworkCount> SocialBtnsController::buttons()
    const {
    // The order must match the network numbers that index SocialUsed, because BtnType indexes
    // both.
    return {FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn};
}

void SocialBtnsController::Open() {
    // Becoming active runs Open again through OnEnable; one display is enough.
    if (!gameObject().activeSelf()) {
        gameObject().setActive(true);
        return;
    }
    const std::array<std::pair<rexo::Ref<rexo::Text>, int32_t>, NetworkCount> coins{
        {{FBCoinsTxt, FBRewardCoins},
         {YoutubeCoinsTxt, YoutubeRewardCoins},
         {TwitterCoinsTxt, TwitterRewardCoins},
         {InstagramCoinsTxt, InstagramRewardCoins}}};
    for (const auto& [text, reward] : coins)
        if (text) text->text = std::to_string(reward);
    BtnType = Prefs::GetInt(ServiceKeys::ScocialBtnType);
    hideAllBtns();
    GetBtnDisplay();
}

void SocialBtnsController::GetBtnDisplay() {
    hideAllBtns();
    IsFoundPossibility = false;
    bool anyLeft = false;
    for (int n = 0; n < NetworkCount; ++n) anyLeft = anyLeft || !used(n);
    // With all four used, the loop below would never end. Returning here leaves every button
    // hidden and IsFoundPossibility false.
    if (!anyLeft) return;
    BtnType = Prefs::GetInt(ServiceKeys::ScocialBtnType);
    // A stored value outside 0..3 (4 after Instagram) starts again at Facebook.
    if (BtnType < 0 || BtnType >= NetworkCount) BtnType = 0;
    // With 3 stored and networks 3 and 0 used, BtnType goes 3, 0, 1; button 1 is shown and 2 is
    // stored for the next choice.
    while (used(BtnType)) {
        BtnType = BtnType + 1 > NetworkCount - 1 ? 0 : BtnType + 1;
        Prefs::SetInt(ServiceKeys::ScocialBtnType, BtnType);
    }
    if (rexo::GameObject* b = buttons()[static_cast<size_t>(BtnType)].get()) b->setActive(true);
    IsFoundPossibility = true;
    Prefs::SetInt(ServiceKeys::ScocialBtnType, BtnType + 1);
}

void SocialBtnsController::hideAllBtns() {
    for (const auto& b : buttons())
        if (b) b->setActive(false);
}

void SocialBtnsController::Close() {
    gameObject().setActive(false);
}

void SocialBtnsController::FacebookBtnClick() {
    if (AdManager* ads = AdManager::instance.get()) ads->FBLike(FBRewardCoins);
    // The choice is made again at once, without waiting for the reward, and also when there is no
    // ad manager.
    GetBtnDisplay();
}
void SocialBtnsController::YoutubeBtnClick() {
    if (AdManager* ads = AdManager::instance.get()) ads->YoutubeSubscribe(YoutubeRewardCoins);
    GetBtnDisplay();
}
void SocialBtnsController::TwitterBtnClick() {
    if (AdManager* ads = AdManager::instance.get()) ads->TwitterFollow(TwitterRewardCoins);
    GetBtnDisplay();
}
void SocialBtnsController::InstagramBtnClick() {
    if (AdManager* ads = AdManager::instance.get()) ads->InstagramFollow(InstagramRewardCoins);
    GetBtnDisplay();
}

}  // namespace game
