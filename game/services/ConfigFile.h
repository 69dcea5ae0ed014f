#pragma once
// The remote configuration file: an XML document whose root element is GameData, its values in attributes.
// Integers are decimal 32-bit with an optional sign and surrounding white space; lists are integers joined by
// underscores (2_5_9) and hold at least one number; versions and addresses are text.
//
// Sections, each a child element of GameData, applied in this order:
//   announced (read only when GameData carries an attribute of the section's name):
//     Addelay, Version, PopUpLvls, WatchToUnlockPop (skipped when its element is missing)
//   plain (read when the element exists): AdType (required), then
//   announced: AdIn
//   plain: Debug, UnityAds, IsAds, moregames
// "IP" is the location rule, read before anything is applied (ReadLocationRule).
//
// Reading stops at the first missing required section or attribute, value that is not an integer, or switch
// list longer than its array; what was applied before stays, and the file does not count as applied.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Ad_Configs.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace game {

// What the file sets in motion beyond the record, called at the point of the section that asks for it.
class ConfigFileEffects {
  public:
    virtual ~ConfigFileEffects() = default;
    virtual void RotationListsChanged() {}    // "AdType": rebuild the network preference orders
    virtual void OpenMenuNow() {}             // "AdIn" with AdsOn or MenuAdOn 0
    virtual void DebugSwitch(bool /*on*/) {}  // "Debug"
    virtual void UnityAdsId(const std::string& /*id*/) {}
    virtual void IronSourceId(const std::string& /*id*/) {}
    // "moregames": the picture list is emptied and given one empty slot per address; the download of the
    // first picture starts when there is one.
    virtual void MoreGamesPictures(size_t /*count*/) {}
};

struct ConfigFileOutcome {
    bool applied = false;
    std::string stoppedAt;  // where reading stopped and why; empty when applied
};

// nullopt when the text is not well-formed XML or its root element is not GameData.
std::unique_ptr<pugi::xml_document> ParseConfigDocument(std::string_view text, std::string* error = nullptr);
// The GameData element of a parsed document.
pugi::xml_node GameDataOf(const pugi::xml_document& doc);

ConfigFileOutcome ApplyConfigFile(const pugi::xml_node& GameData, Ad_Configs& record,
                                  ConfigFileEffects& effects);

// The "On" attribute of the "IP" element: 1 asks that the file not apply in the excluded country. 0 when the
// element is missing or its value is not an integer.
int32_t ReadLocationRule(const pugi::xml_node& GameData);

// A decimal 32-bit integer with an optional sign and surrounding white space.
std::optional<int32_t> ParseConfigInt(std::string_view text);

}  // namespace game
