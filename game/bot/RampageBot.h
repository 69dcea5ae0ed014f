#pragma once
// A player that needs no hands: steers the dinosaur through the input layer's scripted axes towards the
// nearest thing it can knock over, backs off when it gets stuck, and keeps track of what it knocked, by the
// tag each object had when the level began.
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace game {

class RampageBot : public rexo::Behaviour {
  public:
    static constexpr float kStuckTime = 2.0f;    // seconds without progress before a target is given up
    static constexpr float kGiveUpTime = 15.0f;  // how long a given-up target is left alone
    static constexpr float kBackOffTime = 0.8f;  // seconds spent backing away after getting stuck
    static constexpr float kPivotAngle =
        70.0f;  // beyond this the dinosaur backs and turns instead of running

    // Tags sought before anything else while objects carrying them are left (a mission's required kinds).
    void SetWantedTags(std::vector<std::string> tags);

    // Objects knocked so far (retagged, switched off or gone), per original tag.
    std::map<std::string, int> KnockedByTag() const;
    // The damage score of every dinosaur collider of the level.
    int DamageScore() const;

  protected:
    void Update() override;

  private:
    struct Target {
        rexo::Ref<rexo::GameObject> object;
        std::string tag;
        double skipUntil = 0;
    };

    void takeCensus();
    void addTargets(const std::string& tag);
    bool wanted(const Target& t) const;
    Target* nearestTarget(rexo::Vec3 from, bool wantedOnly);
    void steer(float vertical, float horizontal);
    bool knocked(const Target& t) const;

    std::vector<Target> targets_;
    std::vector<std::string> wanted_;
    bool census_ = false;
    Target* current_ = nullptr;
    rexo::Vec3 progressMark_;
    double progressTime_ = 0;
    double backOffUntil_ = 0;
};

}  // namespace game
