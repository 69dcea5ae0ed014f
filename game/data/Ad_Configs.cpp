#include "game/data/Ad_Configs.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "game/data/DataFile.h"

namespace game {
namespace {

using nlohmann::json;

struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json& field(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) throw BadRecord(std::string("missing \"") + key + "\"");
    return *it;
}

int32_t int32(const json& v, const std::string& what) {
    if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        v.get<int64_t>() > std::numeric_limits<int32_t>::max())
        throw BadRecord(what + " must be a 32-bit integer");
    return static_cast<int32_t>(v.get<int64_t>());
}

std::vector<int32_t> ints(const json& j, const char* key) {
    const json& v = field(j, key);
    if (!v.is_array()) throw BadRecord(std::string(key) + " must be a list of integers");
    std::vector<int32_t> out;
    for (const json& e : v) out.push_back(int32(e, std::string("each entry of ") + key));
    return out;
}

std::string text(const json& j, const char* key) {
    const json& v = field(j, key);
    if (!v.is_string()) throw BadRecord(std::string(key) + " must be a string");
    return v.get<std::string>();
}

std::vector<std::string> texts(const json& j, const char* key) {
    const json& v = field(j, key);
    if (!v.is_array()) throw BadRecord(std::string(key) + " must be a list of strings");
    std::vector<std::string> out;
    for (const json& e : v) {
        if (!e.is_string()) throw BadRecord(std::string("each entry of ") + key + " must be a string");
        out.push_back(e.get<std::string>());
    }
    return out;
}

// A switch object names every value of its enumeration once: {"Launch_Ad": false, ...}.
template <class Entry, size_t N>
void switches(const json& j, const char* key, const std::array<std::string_view, N>& names,
              std::array<Entry, N>& out) {
    const json& v = field(j, key);
    if (!v.is_object() || v.size() != N)
        throw BadRecord(std::string(key) + " must switch each of its " + std::to_string(N) + " values");
    for (size_t i = 0; i < N; ++i) {
        auto it = v.find(std::string(names[i]));
        if (it == v.end() || !it->is_boolean())
            throw BadRecord(std::string(key) + " needs true or false for \"" + std::string(names[i]) + "\"");
        out[i].IsActive = it->get<bool>();
    }
}

void rejectUnknownKeys(const json& j) {
    static const std::set<std::string, std::less<>> known = {"AdDelay",
                                                             "IsDebugOn",
                                                             "IsAdsOn",
                                                             "IsMenuAdOn",
                                                             "WatchToUnlockPopList_LC",
                                                             "WatchToUnlockPopList_LF",
                                                             "RatingPopInLevels",
                                                             "SharingPopInLevels",
                                                             "GiftPopInLevels",
                                                             "GiftBoxCoinsList",
                                                             "MenuAdImgLink",
                                                             "MenuAdLinkTo",
                                                             "ExitAdImgLink",
                                                             "ExitAdLinkTo",
                                                             "MenuAdUrl",
                                                             "MgImgLinkList",
                                                             "MgLinkToList",
                                                             "M_Ad_ButtonAction",
                                                             "M_Ad_BannerAtPage",
                                                             "RotationAdsList",
                                                             "RotationVideoAdsList",
                                                             "RotationBannerAdsList",
                                                             "AdPriorityList",
                                                             "AdStartFromlvl"};
    for (auto& [k, v] : j.items())
        if (!known.contains(k)) throw BadRecord("unknown field \"" + k + "\"");
}

Ad_Configs fromJson(const json& j) {
    if (!j.is_object()) throw BadRecord("the record must be a JSON object");
    rejectUnknownKeys(j);
    Ad_Configs c;
    c.AdDelay = int32(field(j, "AdDelay"), "AdDelay");
    c.IsDebugOn = int32(field(j, "IsDebugOn"), "IsDebugOn");
    c.IsAdsOn = int32(field(j, "IsAdsOn"), "IsAdsOn");
    c.IsMenuAdOn = int32(field(j, "IsMenuAdOn"), "IsMenuAdOn");
    c.WatchToUnlockPopList_LC = ints(j, "WatchToUnlockPopList_LC");
    c.WatchToUnlockPopList_LF = ints(j, "WatchToUnlockPopList_LF");
    c.RatingPopInLevels = ints(j, "RatingPopInLevels");
    c.SharingPopInLevels = ints(j, "SharingPopInLevels");
    c.GiftPopInLevels = ints(j, "GiftPopInLevels");
    c.GiftBoxCoinsList = ints(j, "GiftBoxCoinsList");
    c.MenuAdImgLink = text(j, "MenuAdImgLink");
    c.MenuAdLinkTo = text(j, "MenuAdLinkTo");
    c.ExitAdImgLink = text(j, "ExitAdImgLink");
    c.ExitAdLinkTo = text(j, "ExitAdLinkTo");
    c.MenuAdUrl = text(j, "MenuAdUrl");
    c.MgImgLinkList = texts(j, "MgImgLinkList");
    c.MgLinkToList = texts(j, "MgLinkToList");
    switches(j, "M_Ad_ButtonAction", ads::kActionNames, c.M_Ad_ButtonAction);
    switches(j, "M_Ad_BannerAtPage", ads::kPageNames, c.M_Ad_BannerAtPage);
    c.RotationAdsList = ints(j, "RotationAdsList");
    c.RotationVideoAdsList = ints(j, "RotationVideoAdsList");
    c.RotationBannerAdsList = ints(j, "RotationBannerAdsList");
    c.AdPriorityList = ints(j, "AdPriorityList");
    c.AdStartFromlvl = int32(field(j, "AdStartFromlvl"), "AdStartFromlvl");
    return c;
}

}  // namespace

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
    for (Ad_ButtonAction& a : M_Ad_ButtonAction) a.IsActive = false;
    M_Ad_ButtonAction[ads::Index(ads::Actiontype::Lvl_Win)].IsActive = true;
    M_Ad_ButtonAction[ads::Index(ads::Actiontype::Lvl_Fail)].IsActive = true;
    for (Ad_BannerAtPage& b : M_Ad_BannerAtPage) b.IsActive = false;
    M_Ad_BannerAtPage[ads::Index(ads::PageType::Pause)].IsActive = true;
    RotationAdsList = RotationVideoAdsList =
        RotationBannerAdsList = {kRotationAdMob, kRotationUnity, kRotationIronSource};
}

std::optional<Ad_Configs> Ad_Configs::Parse(std::string_view text, std::string* error) {
    json j = json::parse(text, nullptr, false);
    try {
        if (j.is_discarded()) throw BadRecord("not valid JSON");
        return fromJson(j);
    } catch (const BadRecord& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<Ad_Configs> Ad_Configs::Load(const std::filesystem::path& file) {
    return LoadDataFile<Ad_Configs>(file, "config");
}

const Ad_Configs& Ad_Configs::Shipped() {
    static const Ad_Configs shipped = [] {
        auto c = Load(rexo::paths::assetDir() / "ad_configs.json");
        if (!c) rexo::log::error("config", "using the built-in configuration record");
        return c.value_or(Ad_Configs{});
    }();
    return shipped;
}

}  // namespace game
