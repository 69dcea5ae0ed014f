/*
 * Fetches the location answer and then the configuration file, and keeps the parsed document only
 * if the file's location rule allows it. LoadData awaits the two steps in that order because
 * CheckIP, called at the end of the second, needs the IPIN found by the first. Both requests use
 * the same xmlData member, so they must not overlap. Afterwards FinalXmlDoc holds the document, or
 * is null with the cause in FailureReason.
 */
#include "game/services/DataHandler.h"

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "game/services/ConfigFile.h"

namespace game {
namespace {

void logConfig(const std::string& line) {
    rexo::log::info("config", line);
}

rexo::net::HttpClient& http() {
    return rexo::World::current().subsystem<rexo::net::HttpClient>();
}

}  // namespace

DataHandler::DataHandler() {
    const rexo::Settings& s = rexo::Settings::global();
    xmlUrl = rexo::paths::expand(s.getString("services.xml_url"));
    locationUrl = s.getString("services.location_url");
    packageId = s.getString("app.package_id");
}

void DataHandler::debug(const std::string& line) const {
    if (IsShowDebugs) logConfig(line);
}

rexo::Routine DataHandler::LoadData() {
    co_await GetLocation();
    co_await DownloadTestXml();
}

rexo::Routine DataHandler::GetLocation() {
    if (locationUrl.empty()) {
        // IPIN keeps its default of false, so the location rule can't turn the file away.
        logConfig("no location service set; the player counts as outside the excluded country");
        co_return;
    }
    debug("location check " + locationUrl);
    xmlData = http().getText(locationUrl);
    co_await xmlData;
    const rexo::net::HttpResult& r = xmlData.result();
    if (!r.ok) {
        IsDone = false;
        logConfig("location check failed (" + r.error + "); the file applies");
        co_return;
    }
    IsDone = true;
    // A case-sensitive search of the whole answer, whatever its format.
    IPIN = r.text().find(ExcludedCountry) != std::string_view::npos;
    debug(std::string("in the excluded country: ") + (IPIN ? "yes" : "no"));
}

rexo::Routine DataHandler::DownloadTestXml() {
    // From here on xmlUrl is the file's full address, which the failure texts quote.
    xmlUrl = xmlUrl + packageId + ".xml";
    debug("fetching " + xmlUrl);
    xmlData = http().getText(xmlUrl);
    co_await xmlData;
    const rexo::net::HttpResult& r = xmlData.result();
    if (!r.ok) {
        IsDone = false;
        FinalXmlDoc.reset();
        FailureReason = xmlUrl + ": " + r.error;
        co_return;
    }
    IsDone = true;
    FinalXmlDoc = ParseConfigDocument(r.text(), &FailureReason);
    if (!FinalXmlDoc) FailureReason = xmlUrl + ": " + FailureReason;
    CheckIP();
}

void DataHandler::CheckIP() {
    if (!FinalXmlDoc) return;
    MyNode = GameDataOf(*FinalXmlDoc);
    if (MyNode.child("IP")) IPCheck = ReadLocationRule(MyNode);
    // Both are needed: the file asks for the exclusion and the player was found in the country.
    if (IPCheck == 1 && IPIN) {
        FinalXmlDoc.reset();
        // The node points into the document just released, so it is cleared with it.
        MyNode = pugi::xml_node();
        FailureReason = "the file does not apply in the player's country";
    }
}

}  // namespace game
