/*
 * Loads the configuration in one routine and turns its sections into actions on the ad manager and
 * ad controller. Start launches the routine, which waits for the DataHandler, takes the document's
 * root node and has ReadAllCommonXmlData apply it, with ServiceEffects carrying out what the
 * sections ask for. A failure at either stage is logged and ends the routine before
 * IsXmlDataLoaded is set.
 */
#include "game/services/XMLReader.h"

#include "engine/platform/log.h"
#include "game/services/AdController.h"
#include "game/services/AdManager.h"

namespace game {

rexo::Ref<XMLReader> XMLReader::Instance;

namespace {

void logConfig(const std::string& line) {
    rexo::log::info("config", line);
}

// What the sections set in motion on the service object.
class ServiceEffects final : public ConfigFileEffects {
  public:
    ServiceEffects(XMLReader& reader, AdManager& ads) : reader_(reader), ads_(ads) {}

    void RotationListsChanged() override { ads_.SetInitialAdIndex(); }
    void OpenMenuNow() override {
        // A menu routine started earlier is stopped first, so that two do not open the menu side
        // by side.
        if (ads_.OpenMenuRoutine) ads_.stopRoutine(ads_.OpenMenuRoutine);
        ads_.OpenMenuRoutine = ads_.startRoutine(ads_.OpenMenuScene(0, true));
    }
    void DebugSwitch(bool on) override { rexo::log::setEnabled(on); }
    void UnityAdsId(const std::string& id) override {
        if (AdController* m = AdController::Instance.get()) {
            m->UnityGameID = id;
            m->InitUnityAds();
        }
    }
    void IronSourceId(const std::string& id) override {
        if (AdController* m = AdController::Instance.get()) {
            m->IronSourceID = id;
            m->InitIronsource();
        }
    }
    void MoreGamesPictures(size_t count) override {
        reader_.MoreGamesNode = reader_.MainNode.child("moregames");
        // The slots are made before the first download starts, because DownloadImg writes by index
        // and skips an index outside the list. Only picture 0 is started here; each download
        // starts its successor. A count above 0 must mean that MgImgLinkList is not empty, or
        // front() is invalid.
        ads_.MgImgList.assign(count, nullptr);
        if (count > 0) reader_.startRoutine(reader_.DownloadImg(ads_.M_Ad_Configs.MgImgLinkList.front(), 0));
    }

  private:
    XMLReader& reader_;
    AdManager& ads_;
};

}  // namespace

void XMLReader::Awake() {
    Instance = this;
    // Made here because the routine that Start launches uses it without a test.
    DataHandlerRef = std::make_unique<DataHandler>();
}

void XMLReader::Start() {
    IsXmlDataLoaded = false;
    loading_ = startRoutine(LoadAllCommonXMLNew());
}

rexo::Routine XMLReader::LoadAllCommonXMLNew() {
    co_await rexo::WaitFrame{};
    co_await DataHandlerRef->LoadData();
    if (!DataHandlerRef->FinalXmlDoc) {
        logConfig("no configuration applied: " + DataHandlerRef->FailureReason);
        co_return;
    }
    // MainNode is only a handle into FinalXmlDoc, so the document must stay alive as long as
    // MainNode or MoreGamesNode is used.
    MainNode = GameDataOf(*DataHandlerRef->FinalXmlDoc);
    ReadAllCommonXmlData();
    if (!LastOutcome.applied) co_return;
    IsXmlDataLoaded = true;
    if (AdManager* ads = AdManager::instance.get()) ads->LoadFirstScene();
}

void XMLReader::ReadAllCommonXmlData() {
    AdManager* ads = AdManager::instance.get();
    if (!ads) {
        LastOutcome = {false, "no ad manager to apply the configuration to"};
        logConfig(LastOutcome.stoppedAt);
        return;
    }
    ServiceEffects effects(*this, *ads);
    LastOutcome = ApplyConfigFile(MainNode, ads->M_Ad_Configs, effects);
    if (LastOutcome.applied)
        logConfig("configuration version \"" + ads->M_Ad_Configs.CurrentVersion + "\" applied");
    else
        logConfig("configuration reading stopped: " + LastOutcome.stoppedAt);
}

}  // namespace game
