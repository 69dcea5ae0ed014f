#pragma once
// The watch-to-unlock popup, offered after some finished levels: it offers the next locked display item of a
// rotating list, shown on its own camera; a rewarded video unlocks it and the popup turns to its success
// view, which it keeps until the scene is made again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/menu/RewardPopUp.h"

namespace game {

class WatchToUnlockPopUp : public RewardPopUp {
  public:
    static constexpr std::string_view ItemPrefix = "Tarnwick_";
    static constexpr std::string_view CurrentIndexKey = "CurrentUpgradeIndex";
    static constexpr std::string_view UnlockedOnceKey = "UpgradeSingleItemWatch";

    static rexo::Ref<WatchToUnlockPopUp> instance;

    rexo::Ref<rexo::GameObject> NoThanksBtn;  // its first child is its caption
    rexo::Ref<rexo::GameObject> WatchTounlockPop, CongratulationsPop;
    bool IsShowUnlockedPop = false;
    std::vector<rexo::Ref<rexo::GameObject>> AllUpgrades;  // the display objects, by position
    int32_t SelectedUpgradeIndex = 0;
    std::vector<int32_t> UnlockUpgradeIndexs;  // item numbers, by position

    static std::string ItemKey(int32_t number) { return std::string(ItemPrefix) + std::to_string(number); }
    static bool IsUnlocked(int32_t number);
    bool AllUnlocked() const;
    // Advances "CurrentUpgradeIndex" (stored) to the next position whose item is locked; -1 when all are.
    int32_t NextLockedPosition() const;

    void Open();
    void WatchToUnlockBtnClick();
    void ContinueBtnClick() { Close(); }
    void FadeIn();
    void Close();

  protected:
    void Awake() override;
    // The popup outlives scenes, so a scene made anew (where the popup would be made again) clears the
    // success view.
    void OnEnable() override;
    void OnDisable() override;

  private:
    void showItem();
    int sceneLoaded_ = 0;
};

}  // namespace game
