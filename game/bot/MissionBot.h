#pragma once
// Plays a city level's mission through the level's own interface: closes the help page and the preview with
// their buttons, sends the rampage bot after the kinds the mission still needs, accepts the fail pop-up's
// continue once per level (the video is watched by the AdWatcher) and declines a second offer, or one whose
// video never came, and leaves by the result page's buttons. It reports the level's outcome as the result
// page opens. With the setting "bot.stand_still" the dinosaur is left standing, so the level fails on time.
#include <functional>
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class RampageBot;

class MissionBot : public rexo::Behaviour {
  public:
    static constexpr float DeclineAfter = 2.0f;  // seconds an offer is given (after any ad) before declining
    static constexpr float LeaveAfter = 2.0f;    // seconds on the result page (its ad reports come at 1.5 s)

    struct Report {
        int level = 0;
        std::string outcome = "playing";  // "complete", "fail" or "playing"
        std::string reason;  // of a failure: "time", "health" or "rivals" (they wore the level object down)
        int secondsLeft = 0;
        int damage = 0;  // the damage score handed to the complete page, or collected so far
        int coins = 0;   // credited by the level
        double seconds = 0;
        std::map<std::string, int> knocked;
        int continues = 0;           // continues taken after a watched video
        std::string continueReason;  // what the continue mended: "time" or "health"
        int secondsAfterContinue = 0;
        std::string video;  // the video of the first offer: "rewarded", "not rewarded" or "unavailable"
        int heapMB = 0;     // live heap of the process when the level ended
        int dino = 0;       // catalogue index of the dinosaur played
    };

    rexo::Ref<RampageBot> rampage;
    // Called once with the final report, as the bot leaves the result page.
    std::function<void(const Report&)> onFinished;

    // The report so far; final once Finished().
    Report report() const;
    // The result page has been shown long enough to have sent its reports.
    bool Finished() const { return leaving_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void seekRequiredKinds() const;
    void watchTheEnd();
    void handleFailure();
    void noteRevive();
    void leaveByResultPage();
    int secondsLeft() const;

    Report report_;
    int coinsAtStart_ = 0;
    double startedAt_ = 0;
    double failedAt_ = -1;
    double pageAt_ = -1;
    bool videoTried_ = false;
    bool standStill_ = false;
    bool declined_ = false;
    bool leaving_ = false;
};

}  // namespace game
