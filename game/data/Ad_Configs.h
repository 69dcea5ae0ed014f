#pragma once
// The configuration record of the ad framework: its shipped values are authored data (data/ad_configs.json),
// the remote configuration file overwrites them at launch, and nothing of it is stored, so every launch
// starts from the shipped values.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/AdReports.h"

namespace game {

// Rotation codes of the network lists.
inline constexpr int32_t kRotationAdMob = 1, kRotationUnity = 2, kRotationIronSource = 3;

// Whether an action shows an interstitial. CurrentAction labels the entry for the author; the code finds an
// entry by its index.
struct Ad_ButtonAction {
    ads::Actiontype CurrentAction = ads::Actiontype::Launch_Ad;
    bool IsActive = false;
};

// Whether a page wants a banner; CurrentPage is a label as above.
struct Ad_BannerAtPage {
    ads::PageType CurrentPage = ads::PageType::Menu;
    bool IsActive = false;
};

struct Ad_Configs {
    std::string CurrentVersion;  // version of the configuration last applied; "0" on a fresh install
    int32_t AdDelay = 90;        // minimum seconds of game time between two interstitial shows
    float LastAdShownTime = 0;   // game-clock second of the last interstitial attempt
    int32_t IsDebugOn = 0;       // 1 = diagnostics go to the log
    int32_t IsAdsOn = 0;         // 1 = interstitials may be requested
    int32_t IsMenuAdOn = 0;      // 1 = the menu advertisement may be shown
    std::vector<int32_t> WatchToUnlockPopList_LC;  // levels whose completion offers the watch-to-unlock popup
    std::vector<int32_t> WatchToUnlockPopList_LF;  // levels whose failure offers it
    std::vector<int32_t> RatingPopInLevels;        // levels whose completion offers the rating popup
    std::vector<int32_t> SharingPopInLevels;       // ... the sharing popup
    std::vector<int32_t> GiftPopInLevels;          // ... the gift box
    std::vector<int32_t> GiftBoxCoinsList;         // coin amounts the gift box draws from
    std::string MenuAdImgLink;                     // picture of the menu advertisement
    std::string MenuAdLinkTo;                      // opened when the menu advertisement is tapped
    std::string ExitAdImgLink;                     // no operation reads it
    std::string ExitAdLinkTo;                      // opened from the exit popup
    std::string MenuAdUrl;                         // no operation reads it
    std::vector<std::string> MgImgLinkList;        // more-games pictures, in display order
    std::vector<std::string> MgLinkToList;         // opened by the more-games pictures, same order
    std::array<Ad_ButtonAction, ads::kActionCount> M_Ad_ButtonAction = LabelledActions();
    std::array<Ad_BannerAtPage, ads::kPageCount> M_Ad_BannerAtPage = LabelledPages();
    std::vector<int32_t> RotationAdsList{kRotationAdMob, kRotationUnity};        // interstitial networks
    std::vector<int32_t> RotationVideoAdsList{kRotationAdMob, kRotationUnity};   // rewarded-video networks
    std::vector<int32_t> RotationBannerAdsList{kRotationAdMob, kRotationUnity};  // banner networks
    std::vector<int32_t> AdPriorityList{1, 1, 1};  // read from the file; no decision uses it
    int32_t AdStartFromlvl = 0;                    // read from the file; no decision uses it

    bool ActionOn(ads::Actiontype a) const { return M_Ad_ButtonAction[ads::Index(a)].IsActive; }
    bool BannerOn(ads::PageType p) const { return M_Ad_BannerAtPage[ads::Index(p)].IsActive; }

    // The framework's reset; no step of the game calls it.
    void InitValues();

    // The shipped record, read once from data/ad_configs.json; a missing or damaged file is logged and gives
    // the record's built-in values.
    static const Ad_Configs& Shipped();
    // Reads a record from JSON text; nullopt (with the reason in error) when it is not a valid record.
    static std::optional<Ad_Configs> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<Ad_Configs> Load(const std::filesystem::path& file);

  private:
    static std::array<Ad_ButtonAction, ads::kActionCount> LabelledActions();
    static std::array<Ad_BannerAtPage, ads::kPageCount> LabelledPages();
};

}  // namespace game
