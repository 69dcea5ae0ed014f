// The configuration loader's pictures: the more-games pictures, one after another, and the menu
// advertisement's picture.
#include <memory>

#include "engine/platform/log.h"
#include "engine/ui/raw_image.h"
#include "game/services/AdManager.h"
#include "game/services/MenuAdPage.h"
#include "game/services/PictureFetch.h"
#include "game/services/XMLReader.h"

namespace game {

// Lets DownloadImg reuse a picture instead of fetching the same address twice. With addresses A,
// B, A and slot 0 filled, Index 2 gives 0; had slot 0 stayed empty, the result would be -1 and A
// would be fetched again. The picture list can be shorter than the address list, so i is checked
// against both.
int XMLReader::IsFoundMGLink(int Index) const {
    const AdManager* ads = AdManager::instance.get();
    if (!ads) return -1;
    const auto& links = ads->M_Ad_Configs.MgImgLinkList;
    if (Index < 0 || Index >= static_cast<int>(links.size())) return -1;
    for (size_t i = 0; i < links.size(); ++i)
        if (static_cast<int>(i) != Index && links[i] == links[static_cast<size_t>(Index)] &&
            i < ads->MgImgList.size() && ads->MgImgList[i])
            return static_cast<int>(i);
    return -1;
}

rexo::Routine XMLReader::DownloadImg(std::string url, int Index) {
    // Counts this download until its frame ends, however it ends (a stopped routine included).
    struct InFlight {
        rexo::Ref<XMLReader> reader;
        explicit InFlight(XMLReader& r) : reader(r) { ++r.picturesInFlight_; }
        ~InFlight() {
            // The counter is reached through the Ref, so a frame that ends when the Ref is empty
            // leaves it alone.
            if (XMLReader* r = reader.get()) --r->picturesInFlight_;
        }
    } inFlight(*this);
    const int j = IsFoundMGLink(Index);
    NextMGIndex = Index + 1;
    // Looks the slot up afresh at each use. A pointer kept across the wait below could dangle if
    // the list were reassigned or the manager went away meanwhile.
    auto slot = [Index]() -> std::shared_ptr<rexo::Texture>* {
        AdManager* ads = AdManager::instance.get();
        if (!ads || Index < 0 || Index >= static_cast<int>(ads->MgImgList.size())) return nullptr;
        return &ads->MgImgList[static_cast<size_t>(Index)];
    };
    if (j >= 0) {
        // A slot that was found proves that the manager exists, so instance needs no test of its
        // own here.
        if (auto* s = slot()) *s = AdManager::instance->MgImgList[static_cast<size_t>(j)];
    } else {
        auto fetched = std::make_shared<PictureFetch>();
        co_await FetchPicture(url, fetched);
        if (auto* s = slot()) *s = fetched->texture;
        if (!fetched->texture)
            rexo::log::warn("config", "more-games picture " + std::to_string(Index) + " not loaded (" + url +
                                          "): " + fetched->error);
    }
    const AdManager* ads = AdManager::instance.get();
    if (!ads) co_return;
    const auto& cfg = ads->M_Ad_Configs;
    // The chain stops at the end of the shorter list: with five pictures and three target
    // addresses, index 1 and index 2 follow index 0, and index 3 is not started. A failed picture
    // does not break the chain.
    if (NextMGIndex < static_cast<int>(cfg.MgLinkToList.size()) &&
        NextMGIndex < static_cast<int>(cfg.MgImgLinkList.size()))
        startRoutine(DownloadImg(cfg.MgImgLinkList[static_cast<size_t>(NextMGIndex)], NextMGIndex));
}

rexo::Routine XMLReader::LoadMenuAd() {
    AdManager* ads = AdManager::instance.get();
    if (!ads) co_return;
    auto fetched = std::make_shared<PictureFetch>();
    co_await FetchPicture(ads->M_Ad_Configs.MenuAdImgLink, fetched);
    if (!fetched->texture) {
        rexo::log::warn("config", "menuAd not loaded=" + fetched->error);
        co_return;
    }
    // The manager is looked up again because it may have gone during the wait. The picture goes to
    // its record and also to a menu page that already exists; after a failed fetch neither is
    // touched.
    if (AdManager* a = AdManager::instance.get()) a->MenuAdTexture = fetched->texture;
    if (MenuAdPage* page = MenuAdPage::instance.get(); page && page->MenuAdImg)
        page->MenuAdImg->texture = fetched->texture;
}

}  // namespace game
