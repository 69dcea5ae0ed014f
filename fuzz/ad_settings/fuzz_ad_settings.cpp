// Ad settings text (data/settings.json or --set values): the rules of each network must come out usable, and
// the ad unit ids taken from it are checked without fault.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/sdk/ads/ad_service.h"
#include "engine/sdk/ads/admob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rexo::log::setEnabled(false), true);
    (void)quiet;
    using namespace rexo::ads;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rexo::Settings settings;
    settings.loadJson(text, "fuzz");
    for (Network n : {Network::Admob, Network::UnityAds, Network::IronSource}) {
        NetworkRules r = NetworkRules::fromSettings(settings, n);
        bool usable = r.fillRate >= 0 && r.fillRate <= 1 && r.showFailRate >= 0 && r.showFailRate <= 1 &&
                      std::isfinite(r.loadSeconds) && r.loadSeconds >= 0 && std::isfinite(r.retrySeconds) &&
                      r.retrySeconds > 0;
        if (!usable) std::abort();
    }
    admob::IsAdUnitId(settings.getString("ads.admob.interstitial_id"));
    admob::IsAdUnitId(std::string(text));
    rexo::log::masked(text);
    return 0;
}
