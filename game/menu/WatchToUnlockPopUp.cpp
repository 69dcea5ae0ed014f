/*
 * Offers locked items one at a time in exchange for a rewarded video, then shows the unlocked one
 * as a success view. Open picks the next locked position and starts an offer;
 * WatchToUnlockBtnClick requests the video, and its callback stores the unlock, sets
 * IsShowUnlockedPop and calls Open again, which then takes the success branch.
 * SelectedUpgradeIndex carries the position between these calls and indexes both AllUpgrades and
 * UnlockUpgradeIndexs, so the two lists must keep the same order.
 */
#include "game/menu/WatchToUnlockPopUp.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/tween/tweens.h"
#include "game/menu/RewardMoves.h"
#include "game/menu/UnlockItems.h"
#include "game/services/AdManager.h"

namespace game {

using rexo::Prefs;

rexo::Ref<WatchToUnlockPopUp> WatchToUnlockPopUp::instance;

void WatchToUnlockPopUp::Awake() {
    instance = this;
    IsShowUnlockedPop = false;
    RewardPopUp::Awake();
}

void WatchToUnlockPopUp::OnEnable() {
    // The callback holds a bare this, so OnDisable has to unsubscribe with the id kept in
    // sceneLoaded_.
    sceneLoaded_ = world().scenes().subscribeLoaded([this](int) { IsShowUnlockedPop = false; });
}

void WatchToUnlockPopUp::OnDisable() {
    world().scenes().unsubscribeLoaded(sceneLoaded_);
}

bool WatchToUnlockPopUp::IsUnlocked(int32_t number) {
    return Prefs::GetInt(ItemKey(number)) != 0;
}

bool WatchToUnlockPopUp::AllUnlocked() const {
    // True for an empty list as well, which makes NextLockedPosition return before it indexes the
    // list.
    for (int32_t n : UnlockUpgradeIndexs)
        if (!IsUnlocked(n)) return false;
    return true;
}

int32_t WatchToUnlockPopUp::NextLockedPosition() const {
    const auto count = static_cast<int32_t>(UnlockUpgradeIndexs.size());
    // Without this return the loop below would never end once the whole list is unlocked.
    if (AllUnlocked()) return -1;
    int32_t index = Prefs::GetInt(CurrentIndexKey, -1);
    do {
        // A stored position past the list (a shorter list than before) starts again at 0.
        index = index + 1 >= count || index + 1 < 0 ? 0 : index + 1;
        // Stored at each step, skipped positions included, so the next call goes on from the
        // position returned here. With five items and 4 stored, 4 + 1 reaches the count and the
        // search wraps to 0.
        Prefs::SetInt(CurrentIndexKey, index);
    } while (IsUnlocked(UnlockUpgradeIndexs[static_cast<size_t>(index)]));
    return index;
}

void WatchToUnlockPopUp::Open() {
    // The flag lets the success view open even when the video has just unlocked the last item.
    if (AllUnlocked() && !IsShowUnlockedPop) return;
    Show();
    if (WatchTounlockPop) WatchTounlockPop->setActive(false);
    if (CongratulationsPop) CongratulationsPop->setActive(false);
    for (auto& item : AllUpgrades)
        if (item) item->setActive(false);
    if (IsShowUnlockedPop) {
        rexo::log::info("rewards", "unlocked item index " + std::to_string(SelectedUpgradeIndex));
        Prefs::SetInt(UnlockedOnceKey, 1);
        if (CongratulationsPop) CongratulationsPop->setActive(true);
        showItem();
    } else {
        offer_.begin();
        if (WatchTounlockPop) WatchTounlockPop->setActive(true);
        SelectedUpgradeIndex = NextLockedPosition();
        showItem();
        rewards::GrowIn(NoThanksBtn.get(), 0.5f, false);
    }
    rewards::SlideIn(PopUp.get(), {0, 0, 0}, {0, 1000, 0});
    rexo::Transform* caption = NoThanksBtn ? NoThanksBtn->transform().child(0) : nullptr;
    if (caption) {
        // Stops an earlier fade and hides the caption at once; FadeIn starts 2 s later and takes 2
        // s, so the caption is fully shown after about 4 s.
        rexo::tween::cancel(caption->gameObject());
        rexo::tween::alpha(caption->gameObject(), 0, 0);
    }
    rexo::Ref<WatchToUnlockPopUp> self(this);
    cancelInvoke("FadeIn");
    invoke("FadeIn", 2.0f, [self] {
        if (WatchToUnlockPopUp* p = self.get()) p->FadeIn();
    });
}

void WatchToUnlockPopUp::showItem() {
    rexo::log::info("rewards", "--- SelectedGunIndex=" + std::to_string(SelectedUpgradeIndex));
    if (AdManager* ads = AdManager::instance.get(); ads && ads->Upgrades_N_Camera)
        ads->Upgrades_N_Camera->setActive(true);
    const auto at = static_cast<size_t>(SelectedUpgradeIndex);
    if (SelectedUpgradeIndex >= 0 && at < AllUpgrades.size() && AllUpgrades[at])
        AllUpgrades[at]->setActive(true);
}

void WatchToUnlockPopUp::FadeIn() {
    rexo::Transform* caption = NoThanksBtn ? NoThanksBtn->transform().child(0) : nullptr;
    if (caption) rexo::tween::alpha(caption->gameObject(), 1, 2.0f);
}

void WatchToUnlockPopUp::WatchToUnlockBtnClick() {
    rexo::log::info("rewards", "---- MenuWatchVideo Click");
    if (!offer_.isOpen()) return;
    rexo::Ref<WatchToUnlockPopUp> self(this);
    // The id ties the answer to this offer: take(id) has to succeed before anything is unlocked,
    // and the popup may be gone by the time the video ends.
    const uint32_t id = offer_.id();
    rewards::RequestVideo([self, id](bool rewarded) {
        WatchToUnlockPopUp* popup = self.get();
        if (!rewarded || !popup || !popup->offer_.take(id)) return;
        const auto at = static_cast<size_t>(popup->SelectedUpgradeIndex);
        if (at >= popup->UnlockUpgradeIndexs.size()) return;
        const int32_t number = popup->UnlockUpgradeIndexs[at];
        Prefs::SetInt(ItemKey(number), 1);
        for (const UnlockItem& item : kUnlockItems)
            if (item.number == number) GrantUnlockItem(item);
        popup->IsShowUnlockedPop = true;
        popup->Open();
    });
}

void WatchToUnlockPopUp::Close() {
    offer_.end();
    if (AdManager* ads = AdManager::instance.get(); ads && ads->Upgrades_N_Camera)
        ads->Upgrades_N_Camera->setActive(false);
    Hide();
}

}  // namespace game
