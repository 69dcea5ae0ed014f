// The ad manager's links: store and policy pages of the publisher account, the four social pages with
// their follow rewards, the rating, sharing and social popups.
#include "engine/input/clipboard.h"
#include "engine/platform/log.h"
#include "engine/platform/url_opener.h"
#include "engine/store/kv_store.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"
#include "game/services/ServiceKeys.h"
#include "game/services/ServiceLinks.h"
#include "game/services/SocialBtnsController.h"

namespace game {

void AdManager::Follow(int network, int rewardCoins) {
    rexo::url::open(links::SocialPage(network));
    rexo::Prefs::SetString(ServiceKeys::SocialUsed[network], "true");
    // Paid for opening the link: nothing can tell whether the player really followed.
    if (rewardCoins > 0) startRoutine(AddCoinsWithDelay(2, rewardCoins, RewardDescType::Sharing));
}

void AdManager::FBLike(int rewardCoins) {
    Follow(0, rewardCoins);
}
void AdManager::YoutubeSubscribe(int rewardCoins) {
    Follow(1, rewardCoins);
}
void AdManager::TwitterFollow(int rewardCoins) {
    Follow(2, rewardCoins);
}
void AdManager::InstagramFollow(int rewardCoins) {
    Follow(3, rewardCoins);
}

void AdManager::FacebookShare(int /*rewardCoins*/) {
    rexo::clipboard::setText(links::ShareText());
    ShowToast("Copied to the clipboard: paste it to share the game!");
}

void AdManager::ShowRatePopUp() {
    AdManagerHooks::OpenPopup(AdPopup::RatePage);
}

void AdManager::ShowSharePopUp() {
    AdManagerHooks::OpenPopup(AdPopup::SharePage);
}

void AdManager::ShowMoreGames() {
    std::string page = links::DeveloperPage(m_publisher);
    if (!page.empty()) rexo::url::open(page);
}

void AdManager::PrivayPolicyClick() {
    std::string page = links::PrivacyPolicy(m_publisher);
    if (!page.empty()) rexo::url::open(page);
}

void AdManager::ShowSocialBtns() {
    if (SocialBtnsController* panel = SocialBtnsController::instance.get()) panel->Open();
}

void AdManager::HideSocialBtns() {
    if (SocialBtnsController* panel = SocialBtnsController::instance.get()) panel->Close();
}

}  // namespace game
