/*
 * Turns JSON text into a complete ad configuration record, or into nothing. Parse hands the text
 * to fromJson, which starts from the built-in values and reads field by field through JsonFields;
 * the first bad field throws BadField, which Parse turns into nullopt and a reason, so a half-read
 * record never gets out. Load does the same for a file, and Shipped keeps the result of one such
 * load for the rest of the run. CurrentVersion and LastAdShownTime are not read from the text and
 * keep their initial values.
 */
#include "game/data/Ad_Configs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "game/data/DataFile.h"
#include "game/data/JsonFields.h"

namespace game {
namespace {

using nlohmann::json;

constexpr int kMostListEntries = 64;
constexpr int kMostLevel = 1000;       // level lists name levels; generous beyond the 15 of the game
constexpr int kMostCoins = 1000000;    // gift amounts
constexpr int kMostRotationCode = 99;  // codes other than 1, 2 and 3 name no network

// An absent key keeps the fallback, but a key with an empty list gives an empty list:
// "RotationAdsList": [] removes both default codes. One entry outside least..most refuses the
// whole record.
std::vector<int32_t> ints(const JsonFields& f, const char* key, const std::vector<int32_t>& fallback,
                          int least, int most) {
    if (!f.find(key)) return fallback;
    std::vector<int32_t> out;
    for (const json& v : f.array(key, kMostListEntries)) out.push_back(f.integerAt(key, v, least, most));
    return out;
}

std::vector<std::string> texts(const JsonFields& f, const char* key) {
    std::vector<std::string> out;
    for (const json& v : f.array(key, kMostListEntries)) {
        // Without this check, get would throw the JSON library's own exception for another kind of
        // value, and Parse catches only BadField.
        if (!v.is_string()) f.fail(key, "expected a list of texts");
        out.push_back(v.get<std::string>());
    }
    return out;
}

// A switch object: {"Launch_Ad": false, ...}; a value absent keeps its switch, an unknown name is refused.
template <class Entry, size_t N>
void switches(const JsonFields& parent, const char* key, const std::array<std::string_view, N>& names,
              std::array<Entry, N>& out) {
    const json* object = parent.find(key);
    if (!object) return;
    // object() refuses a value of another kind and puts the key before the name in an error, as in
    // "M_Ad_ButtonAction.Lvl_Win: expected true or false".
    JsonFields f = parent.object(key);
    for (auto& [name, value] : object->items()) {
        auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) f.fail(name.c_str(), "not one of its " + std::to_string(N) + " names");
        if (!value.is_boolean()) f.fail(name.c_str(), "expected true or false");
        // The position of the name in names is the position of its switch in out, so both arrays
        // must keep the same order.
        out[static_cast<size_t>(it - names.begin())].IsActive = value.template get<bool>();
    }
}

Ad_Configs fromJson(const json& doc) {
    const JsonFields f(doc, "");
    const Ad_Configs d;  // the built-in values stand for absent fields
    Ad_Configs c;
    c.AdDelay = f.integer("AdDelay", d.AdDelay, 0, 24 * 3600);
    c.IsDebugOn = f.integer("IsDebugOn", d.IsDebugOn, 0, 1);
    c.IsAdsOn = f.integer("IsAdsOn", d.IsAdsOn, 0, 1);
    c.IsMenuAdOn = f.integer("IsMenuAdOn", d.IsMenuAdOn, 0, 1);
    c.WatchToUnlockPopList_LC = ints(f, "WatchToUnlockPopList_LC", d.WatchToUnlockPopList_LC, 1, kMostLevel);
    c.WatchToUnlockPopList_LF = ints(f, "WatchToUnlockPopList_LF", d.WatchToUnlockPopList_LF, 1, kMostLevel);
    c.RatingPopInLevels = ints(f, "RatingPopInLevels", d.RatingPopInLevels, 1, kMostLevel);
    c.SharingPopInLevels = ints(f, "SharingPopInLevels", d.SharingPopInLevels, 1, kMostLevel);
    c.GiftPopInLevels = ints(f, "GiftPopInLevels", d.GiftPopInLevels, 1, kMostLevel);
    c.GiftBoxCoinsList = ints(f, "GiftBoxCoinsList", d.GiftBoxCoinsList, 0, kMostCoins);
    c.MenuAdImgLink = f.text("MenuAdImgLink");
    c.MenuAdLinkTo = f.text("MenuAdLinkTo");
    c.ExitAdImgLink = f.text("ExitAdImgLink");
    c.ExitAdLinkTo = f.text("ExitAdLinkTo");
    c.MenuAdUrl = f.text("MenuAdUrl");
    c.MgImgLinkList = texts(f, "MgImgLinkList");
    c.MgLinkToList = texts(f, "MgLinkToList");
    // Switches absent from the text stay as the record's initialisers set them: off.
    switches(f, "M_Ad_ButtonAction", ads::kActionNames, c.M_Ad_ButtonAction);
    switches(f, "M_Ad_BannerAtPage", ads::kPageNames, c.M_Ad_BannerAtPage);
    c.RotationAdsList = ints(f, "RotationAdsList", d.RotationAdsList, 0, kMostRotationCode);
    c.RotationVideoAdsList = ints(f, "RotationVideoAdsList", d.RotationVideoAdsList, 0, kMostRotationCode);
    c.RotationBannerAdsList = ints(f, "RotationBannerAdsList", d.RotationBannerAdsList, 0, kMostRotationCode);
    c.AdPriorityList = ints(f, "AdPriorityList", d.AdPriorityList, 0, 99);
    c.AdStartFromlvl = f.integer("AdStartFromlvl", d.AdStartFromlvl, 0, kMostLevel);
    return c;
}

}  // namespace

// Runs as a member initialiser of a new record: entry i gets the label with value i and stays
// switched off.
std::array<Ad_ButtonAction, ads::kActionCount> Ad_Configs::LabelledActions() {
    std::array<Ad_ButtonAction, ads::kActionCount> a{};
    for (size_t i = 0; i < a.size(); ++i) a[i].CurrentAction = static_cast<ads::Actiontype>(i);
    return a;
}

std::array<Ad_BannerAtPage, ads::kPageCount> Ad_Configs::LabelledPages() {
    std::array<Ad_BannerAtPage, ads::kPageCount> p{};
    for (size_t i = 0; i < p.size(); ++i) p[i].CurrentPage = static_cast<ads::PageType>(i);
    return p;
}

// The values differ from those of a new record: the delay becomes 0 instead of 90, and the three
// rotation lists name three networks instead of two. CurrentVersion, AdPriorityList and
// AdStartFromlvl are left as they were.
void Ad_Configs::InitValues() {
    AdDelay = 0;
    LastAdShownTime = 0;
    IsDebugOn = IsAdsOn = IsMenuAdOn = 1;
    WatchToUnlockPopList_LC.clear();
    WatchToUnlockPopList_LF.clear();
    GiftPopInLevels.clear();
    GiftBoxCoinsList.clear();
    RatingPopInLevels = {2, 5};
    SharingPopInLevels = {50};
    MenuAdImgLink.clear(), MenuAdLinkTo.clear(), ExitAdImgLink.clear(), ExitAdLinkTo.clear(),
        MenuAdUrl.clear();
    MgImgLinkList.clear();
    MgLinkToList.clear();
    // Only IsActive is cleared, so the labels stay. The clearing has to come before the chosen
    // entries are switched on.
    for (Ad_ButtonAction& a : M_Ad_ButtonAction) a.IsActive = false;
    M_Ad_ButtonAction[ads::Index(ads::Actiontype::Lvl_Win)].IsActive = true;
    M_Ad_ButtonAction[ads::Index(ads::Actiontype::Lvl_Fail)].IsActive = true;
    for (Ad_BannerAtPage& b : M_Ad_BannerAtPage) b.IsActive = false;
    M_Ad_BannerAtPage[ads::Index(ads::PageType::Pause)].IsActive = true;
    RotationAdsList = RotationVideoAdsList =
        RotationBannerAdsList = {kRotationAdMob, kRotationUnity, kRotationIronSource};
}

std::optional<Ad_Configs> Ad_Configs::Parse(std::string_view text, std::string* error) {
    try {
        return fromJson(ParseDataJson(text));
    } catch (const BadField& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<Ad_Configs> Ad_Configs::Load(const std::filesystem::path& file) {
    return LoadDataFile<Ad_Configs>(file, "config");
}

const Ad_Configs& Ad_Configs::Shipped() {
    // The local static is filled on the first call only, so a later change to the file has no
    // effect until the next run. Code that needs other values must work on a copy.
    static const Ad_Configs shipped = [] {
        auto c = Load(rexo::paths::assetDir() / "ad_configs.json");
        if (!c) rexo::log::error("config", "using the built-in configuration record");
        return c.value_or(Ad_Configs{});
    }();
    return shipped;
}

}  // namespace game
