#pragma once
// A player that needs no hands: steers the dinosaur through the input layer's scripted axes towards the
// nearest thing it can knock over, backs off when it gets stuck, and keeps track of what it knocked, by the
// tag each object had when the level began. It holds the fire control (the F key) while it faces an
// opponent within its cannons' reach; the armoured kinds, which only shots finish, it fights from a stand-off
// distance, turning on the spot to keep them in its sights.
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
    // Where the cannons' shots come down: the bot fires at opponents between these distances.
    static constexpr float kFireNear = 35.0f, kFireFar = 80.0f;
    static constexpr float kFireAngle = 10.0f;   // degrees off the target that still count as facing it
    static constexpr float kAimTurn = 0.33f;     // stick that turns without running
    static constexpr float kFireGiveUp = 15.0f;  // seconds of shooting at one target before trying another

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
    void fire(bool on);
    // Stands off, turns and fires at an opponent that only shots can finish.
    void fightFromAfar(float turn, float distance, double now);
    bool knocked(const Target& t) const;

    std::vector<Target> targets_;
    std::vector<std::string> wanted_;
    bool census_ = false;
    Target* current_ = nullptr;
    rexo::Vec3 progressMark_;
    double progressTime_ = 0;
    double backOffUntil_ = 0;
    double firingSince_ = -1;
    bool firing_ = false;
};

}  // namespace game
