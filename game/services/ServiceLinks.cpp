/*
 * Puts together the addresses and the share text from the global settings at each call, with
 * nothing cached. Account and network values are first turned into key names, and unknown ones
 * give an empty string without a lookup.
 */
#include "game/services/ServiceLinks.h"

#include <array>
#include <string_view>

#include "engine/platform/settings.h"

namespace game::links {
namespace {

const rexo::Settings& settings() {
    return rexo::Settings::global();
}

// The settings group of a publisher account; empty for a value outside the enumeration.
std::string accountKey(ads::e_publisher p) {
    // With no default case, compilers can warn when a new publisher is not handled.
    switch (p) {
        case ads::e_publisher::Corvan:
            return "links.publisher.corvan.";
        case ads::e_publisher::Brindle:
            return "links.publisher.brindle.";
    }
    return "";
}

// The position is the network number that SocialPage takes, so the order must not change.
constexpr std::array<std::string_view, 4> kNetworks{"facebook", "youtube", "twitter", "instagram"};

}  // namespace

std::string StoreDetails() {
    // Joined without a separator, so the first setting must end where the identifier begins.
    return settings().getString("links.store_details") + settings().getString("app.package_id");
}

std::string DeveloperPage(ads::e_publisher publisher) {
    std::string key = accountKey(publisher);
    // For Corvan the key becomes "links.publisher.corvan.developer_page".
    return key.empty() ? "" : settings().getString(key + "developer_page");
}

std::string PrivacyPolicy(ads::e_publisher publisher) {
    std::string key = accountKey(publisher);
    return key.empty() ? "" : settings().getString(key + "privacy_policy");
}

std::string SocialPage(int network) {
    // Network 2 reads "links.social.twitter"; -1 and 4 return empty.
    if (network < 0 || network >= static_cast<int>(kNetworks.size())) return "";
    return settings().getString("links.social." + std::string(kNetworks[static_cast<size_t>(network)]));
}

std::string ShareText() {
    return settings().getString("links.share_text") + " " + StoreDetails();
}

}  // namespace game::links
