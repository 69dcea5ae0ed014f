#pragma once
// The persistent service object as the boot builds it (ad manager, mediation, ad pages and toast) in a test
// world, with ids of the networks' own forms and every network initialised.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/sdk/ads/ad_service.h"
#include "engine/ui/text.h"
#include "game/services/AdController.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ToastHandler.h"
#include "support/test_world.h"

namespace adtest {

using game::AdController;
using game::AdManager;
using rexo::ads::Format;
using rexo::ads::Network;
using AdType = AdController::AdType;

struct Services {
    rexo::testing::TestWorld w;
    rexo::ads::AdService& service = rexo::ads::AdService::of(*w);
    AdManager* ads = nullptr;
    AdController* mediation = nullptr;
    std::vector<bool> outcomes;  // every outcome delivered to a reward callback

    // withPages: the real ad pages present the ads (otherwise every ad is watched to the end at once).
    explicit Services(bool withPages = false, bool start = true) {
        rexo::GameObject& host = w.make("AdManager");
        ads = &host.addComponent<AdManager>();
        mediation = &host.addComponent<AdController>();
        game::BuildAdOverlay(host);
        if (!withPages) service.setPresenter(nullptr);
        mediation->AdmobInterstialID = "ca-app-pub-1234567890123456/1111111111";
        mediation->AdmobRewardedID = "ca-app-pub-1234567890123456/2222222222";
        mediation->UnityGameID = "4815162";
        mediation->IronSourceID = "1c9e3a7b5";
        if (start) Start();
    }
    // The first frame (the mediation's start step), then the configuration's initialisations.
    void Start() {
        w.step();
        mediation->InitUnityAds();
        mediation->InitIronsource();
    }

    void failEverywhere() {
        for (Network n : {Network::Admob, Network::UnityAds, Network::IronSource})
            service.rules(n).fillRate = 0;
    }
    // The networks asked to load ads of the format, in order (IronSource's own rewarded reloads left out).
    std::vector<Network> loads(Format f) const {
        std::vector<Network> out;
        for (const auto& r : service.requests())
            if (r.format == f && !(f == Format::Rewarded && r.network == Network::IronSource))
                out.push_back(r.network);
        return out;
    }
    // The ad manager's rewarded show with a callback that records the outcome.
    void showRewarded(int rotationCode) {
        ads->M_Ad_Configs.RotationVideoAdsList = {rotationCode};
        ads->AdIndexAtVideoRAdsList = 0;
        ads->ShowRewardVideoWithCallback([this](bool rewarded) { outcomes.push_back(rewarded); });
    }
    std::string toastText() const {
        auto* toast = game::ToastHandler::Instance.get();
        return toast && toast->ToastObj && toast->ToastObj->activeInHierarchy() ? toast->ToastTxt->text : "";
    }
};

}  // namespace adtest
