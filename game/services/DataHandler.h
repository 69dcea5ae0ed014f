#pragma once
// The two web requests of the remote configuration: the location check, then the file itself, and the file's
// location rule. A plain object owned by the configuration loader; its steps are routines that the loader
// awaits, so the frame goes on while they wait.
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/http_request.h"

namespace game {

class DataHandler {
  public:
    // The excluded country, as the location answer names it.
    static constexpr const char* ExcludedCountry = "India";

    std::string xmlUrl;              // base address of the configuration folder ("services.xml_url")
    std::string locationUrl;         // the location service ("services.location_url"); "" = no check
    std::string packageId;           // names the file ("app.package_id")
    rexo::net::HttpRequest xmlData;  // the pending request
    pugi::xml_node MyNode;           // the GameData element seen by the location rule
    std::unique_ptr<pugi::xml_document> FinalXmlDoc;  // the document to apply, or none
    std::string FailureReason;                        // why there is no document, for the log
    bool IsDone = false;                              // the last request succeeded
    bool IPIN = false;          // the location check found the player in the excluded country
    int32_t IPCheck = 0;        // the file's location rule
    bool IsShowDebugs = false;  // logs each step

    // Reads the addresses and the package identifier from the settings.
    DataHandler();

    // The location check, then the fetch; FinalXmlDoc is then the document to apply, or none.
    rexo::Routine LoadData();
    rexo::Routine GetLocation();
    rexo::Routine DownloadTestXml();
    void CheckIP();

  private:
    void debug(const std::string& line) const;
};

}  // namespace game
