/*
 * Takes turns through the manager's promotion pictures. OnEnable advances and stores a position,
 * and MGBtnClick later uses that same position to pick the link, so the picture list and the link
 * list must keep the same order.
 */
#include "game/services/OtherGameController.h"

#include "engine/core/game_object.h"
#include "engine/platform/url_opener.h"
#include "engine/store/kv_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/raw_image.h"
#include "game/services/AdManager.h"
#include "game/services/ServiceKeys.h"

namespace game {

void OtherGameController::OnEnable() {
    AdManager* ads = AdManager::instance.get();
    if (!ads || ads->M_Ad_Configs.MgImgLinkList.empty() || ads->MgImgList.empty()) {
        Close();
        return;
    }
    const int count = static_cast<int>(ads->MgImgList.size());
    // An absent key reads as -1, so the first turn is 0. With three pictures, a stored 2 gives 3,
    // which wraps to 0.
    OtherGameIndex = rexo::Prefs::GetInt(ServiceKeys::LastShownMGIndex, -1) + 1;
    if (OtherGameIndex >= count || OtherGameIndex < 0) OtherGameIndex = 0;
    // Stored before the picture is checked, so an empty slot uses up its turn and the next showing
    // moves on.
    rexo::Prefs::SetInt(ServiceKeys::LastShownMGIndex, OtherGameIndex);
    const auto& picture = ads->MgImgList[static_cast<size_t>(OtherGameIndex)];
    if (!picture) {
        Close();
        return;
    }
    if (OtherGameImage) OtherGameImage->texture = picture;
    // Zero scale keeps the panel unseen during the tween's delay.
    gameObject().transform().setLocalScale({0, 0, 0});
    rexo::tween::scale(gameObject(), {1, 1, 1}, 1).setDelay(0.3f).setEase(rexo::Ease::Spring);
}

void OtherGameController::MGBtnClick() {
    AdManager* ads = AdManager::instance.get();
    // The conditional yields a temporary vector, kept alive by the const reference; without a
    // manager it is empty and nothing opens.
    const auto& links = ads ? ads->M_Ad_Configs.MgLinkToList : std::vector<std::string>{};
    if (OtherGameIndex >= 0 && OtherGameIndex < static_cast<int>(links.size()))
        rexo::url::open(links[static_cast<size_t>(OtherGameIndex)]);
    Close();
}

void OtherGameController::Close() {
    gameObject().setActive(false);
}

}  // namespace game
