#pragma once
// Store keys of the rating, sharing, social and more-games features.
namespace game::ServiceKeys {

inline constexpr const char* LastShownMGIndex = "LastShownMGIndex";  // int, absent = -1
inline constexpr const char* IsRated = "IsRated";                    // "true" once rated
inline constexpr const char* IsFBShared = "IsFBShared";              // "true" once shared
inline constexpr const char* ScocialBtnType = "ScocialBtnType";      // int: the network to offer next
// "true" once the player followed that network; indexed like SocialBtnsController::BtnType.
inline constexpr const char* SocialUsed[4] = {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"};

}  // namespace game::ServiceKeys
