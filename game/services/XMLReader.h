#pragma once
// The configuration loader on the persistent service object: once per launch it runs the location check,
// fetches the configuration file and applies it to the ad manager's record, then tells the boot to open the
// menu at once. Without an applied file the boot opens the menu after its own wait.
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/services/ConfigFile.h"
#include "game/services/DataHandler.h"

namespace game {

class XMLReader : public rexo::Behaviour {
  public:
    static rexo::Ref<XMLReader> Instance;

    pugi::xml_node MainNode;                      // the GameData element of the applied file
    bool IsXmlDataLoaded = false;                 // the file has been applied
    std::unique_ptr<DataHandler> DataHandlerRef;  // made with the loader
    pugi::xml_node MoreGamesNode;                 // the moregames element
    int32_t NextMGIndex = 0;                      // position of the next more-games picture to fetch
    ConfigFileOutcome LastOutcome;                // how applying the file went

    rexo::Routine LoadAllCommonXMLNew();
    // Applies the sections of MainNode to the ad manager's record; LastOutcome says how far it got.
    void ReadAllCommonXmlData();
    // Fetches the more-games picture at url into slot Index of AdManager::MgImgList, then the next one, as
    // long as there are target addresses; an address fetched before is reused. A picture that cannot be
    // fetched or decoded leaves its slot empty.
    rexo::Routine DownloadImg(std::string url, int Index);
    // The first other position with the same address whose slot holds a picture; -1 when none.
    int IsFoundMGLink(int Index) const;
    // Fetches the menu advertisement's picture (no step of the game starts it).
    rexo::Routine LoadMenuAd();
    // A more-games picture is being fetched.
    bool IsDownloadingPictures() const { return picturesInFlight_ > 0; }

    // The location check or the fetch is in flight (the boot's wait does not run out meanwhile).
    bool IsFetching() const { return loading_.running(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    rexo::RoutineHandle loading_;
    int picturesInFlight_ = 0;
};

}  // namespace game
