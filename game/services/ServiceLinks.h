#pragma once
// The addresses the rating, sharing, social and more-games features open: settings "links.*" of
// data/settings.json.
#include <string>

#include "game/common/AdReports.h"

namespace game::links {

// The store's details page of this application: "links.store_details" followed by the package identifier.
std::string StoreDetails();
// The store's developer page and the privacy policy of a publisher account; empty for an unknown account.
std::string DeveloperPage(ads::e_publisher publisher);
std::string PrivacyPolicy(ads::e_publisher publisher);
// The maker's page on a social network: 0 Facebook, 1 YouTube, 2 Twitter, 3 Instagram.
std::string SocialPage(int network);
// What sharing puts on the clipboard: the share text and the store address.
std::string ShareText();

}  // namespace game::links
