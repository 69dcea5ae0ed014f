#pragma once
// Plays a city level's mission through the level's own interface: closes the help page and the preview with
// their buttons, sends the rampage bot after the kinds the mission still needs, tries the fail pop-up's
// video and declines once none has played, and leaves by the result page's buttons. It reports the level's
// outcome as the result page opens.
#include <functional>
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class RampageBot;

class MissionBot : public rexo::Behaviour {
  public:
    static constexpr float DeclineAfter = 2.0f;  // seconds the video offer is given before declining
    static constexpr float LeaveAfter = 2.0f;    // seconds on the result page (its ad reports come at 1.5 s)

    struct Report {
        int level = 0;
        std::string outcome = "playing";  // "complete", "fail" or "playing"
        std::string reason;               // of a failure: "time" or "health"
        int secondsLeft = 0;
        int damage = 0;  // the damage score handed to the complete page, or collected so far
        int coins = 0;   // credited by the level
        double seconds = 0;
        std::map<std::string, int> knocked;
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
    void leaveByResultPage();
    int secondsLeft() const;

    Report report_;
    int coinsAtStart_ = 0;
    double startedAt_ = 0;
    double failedAt_ = -1;
    double pageAt_ = -1;
    bool videoTried_ = false;
    bool declined_ = false;
    bool leaving_ = false;
};

}  // namespace game
