#pragma once
// The three ad networks the local ad service stands in for, and the two ad formats.
namespace rexo::ads {

enum class Network { Admob, UnityAds, IronSource };
enum class Format { Interstitial, Rewarded };

// "admob", "unity", "ironsource": the network's section of the "ads" settings.
const char* networkKey(Network n);
const char* formatName(Format f);

}  // namespace rexo::ads
