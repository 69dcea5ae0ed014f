#pragma once
// A player that needs no hands: steers the dinosaur through the input layer's scripted axes and holds the
// fire control (the F key) while an opponent stands in its line of fire. It plays as a careful player does:
// - it fights what hurts most first (a woken drone, a rival close by, a woken robot), then the kinds the
//   mission still needs, and leaves sleeping opponents that the mission does not need alone;
// - it tramples soldiers, and fights the kinds that only shots finish from the distance at which its
//   cannons' descending shots hit them, backing away (and turning on the spot) when they come closer;
// - when hurt it fetches a health pick-up ("breath");
// - it keeps clear of barrels ("Hydrant"), which hurt it when they burst;
// - with nothing left to fight it knocks over the nearest thing it can, and backs off when it gets stuck.
// It keeps track of what it knocked, by the tag each object had when the level began.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"
#include "engine/physics/collision_layers.h"
#include "game/bot/Foe.h"

namespace game {

class RampageBot : public rexo::Behaviour {
  public:
    static constexpr float kStuckTime = 2.0f;     // seconds without progress before a goal is given up
    static constexpr float kNoCloserTime = 6.0f;  // ... or without coming closer to what is walked into
    static constexpr float kGiveUpTime = 15.0f;   // how long a given-up goal is left alone
    static constexpr float kBackOffTime = 0.8f;   // seconds spent backing away after getting stuck
    static constexpr float kPivotAngle = 70.0f;   // beyond this the dinosaur turns on the spot before running
    static constexpr float kTurnRadius = 23.0f;   // of a run at full turn: 24 units/s at 60 degrees/s
    static constexpr float kFireReach = 85.0f;    // the cannons' reach ahead
    static constexpr float kFireGiveUp = 20.0f;   // seconds of fighting one opponent before trying another
    static constexpr float kSidestepTime = 1.5f;  // seconds of a sidestep
    static constexpr float kBarrelClearance = 7.0f;  // barrels hurt when touched: kept this far off the way
    static constexpr float kTrampleRange = 20.0f;    // a soldier this close is trampled, farther ones shot
    static constexpr float kTrampleReach = 8.0f;     // a soldier this close should be under foot
    static constexpr float kTrampleTime = 1.5f;      // ... within this many seconds, or it is charged again
    static constexpr float kRecoilTime = 0.6f;       // seconds of stepping back before the charge
    static constexpr float kCornered = 0.65f;     // share of its nearest distance at which a foe corners it
    static constexpr float kBackBlocked = 0.6f;   // seconds of backing without moving before a sidestep
    static constexpr float kLookAhead = 16.0f;    // how far ahead the way is checked for houses
    static constexpr float kMuzzleHeight = 5.0f;  // of a body without shoot points
    static constexpr float kTraceEvery = 0.5f;
    static constexpr float kCensusEvery = 1.0f;  // seconds between looks for new opponents
    static constexpr float kHurt = 0.35f;        // health share below which a health pick-up is fetched
    static constexpr float kPickUpNear = 50.0f;  // a pick-up this close is fetched below kHurtNear
    static constexpr float kHurtNear = 0.6f;
    static constexpr float kHurtBadly = 0.2f;      // ... and below this even while a woken shooter fires
    static constexpr float kStickiness = 0.75f;    // the pursued foe's score is worth this much of another's
    static constexpr float kTurnKept = 150.0f;     // a turn on the spot this far round keeps its way round
    static constexpr float kRetreatMargin = 8.0f;  // this far inside its nearest distance a foe is run from

    // Tags sought before anything else while objects carrying them are left (a mission's required kinds).
    void SetWantedTags(std::vector<std::string> tags);

    // Objects knocked so far (retagged, switched off or gone), per original tag.
    std::map<std::string, int> KnockedByTag() const;
    // The damage score of every dinosaur collider of the level.
    int DamageScore() const;

  protected:
    void Update() override;

  private:
    struct Thing {
        rexo::Ref<rexo::GameObject> object;
        std::string tag;
        double skipUntil = 0;
    };
    // What the bot pursues: an opponent, or a thing to walk into (a pick-up or a prop).
    struct Goal {
        Foe* foe = nullptr;
        Thing* thing = nullptr;
        const rexo::GameObject* object() const;
        rexo::Vec3 where() const;
        const std::string& tag() const { return foe ? foe->tag : thing->tag; }
        void giveUp(double until) const { (foe ? foe->skipUntil : thing->skipUntil) = until; }
    };
    // Where the dinosaur stands and faces this frame.
    struct Pose {
        rexo::Vec3 at, forward;
        rexo::Vec3 muzzle;  // where the middle cannon fires from
        float health = 1;   // share of full health
        float fullHealth = 100;
        rexo::Vec3 aim;  // where the middle cannon's shots are steered to, ahead and low
        // Every cannon's muzzle and aim point, for where each stream passes.
        std::vector<std::pair<rexo::Vec3, rexo::Vec3>> streams;
    };
    // The distances from the body at which its shots hit an opponent.
    struct Band {
        float nearest, farthest;
    };

    void takeCensus(double now);
    // Adds the objects of a tag not known yet.
    void addThings(const std::string& tag);
    bool wanted(const std::string& tag) const;
    Goal chooseGoal(const Pose& pose, double now);
    // A rival bites, or is awake and about to.
    bool rivalClose(const Pose& pose) const;
    // Health per second that the woken robots, drones, rocket launchers and biting rivals take, seen or not.
    float blindDamagePerSecond() const;
    // With the setting "bot.trace", a line every kTraceEvery seconds: health, goal, what is awake.
    void trace(const Pose& pose, const Goal& goal, double now);
    // The opponent to fight now, by threat and by what the mission needs; null when none.
    Foe* chooseFoe(const Pose& pose, double now);
    Thing* nearestThing(const Pose& pose, bool pickUps, double now);
    // A barrel lies within kBarrelClearance of the way ahead.
    bool barrelOnWay(rexo::Vec3 from, rexo::Vec3 direction, float reach) const;
    void trample(Foe& soldier, float distance, const Pose& pose, double now);
    // Where the shots, coming down from the muzzle towards the aim point, pass through the foe's box;
    // the kind's own distances where its box is not known or lies above the shots.
    Band firingBand(const Foe& foe, const Pose& pose) const;
    // How far right of the body's line the foe should stand at `distance` to sit between the middle stream
    // and the side stream nearest to it (0 when no side stream passes close enough to both).
    float streamsOffset(const Foe& foe, float distance, const Pose& pose) const;
    // Engages an opponent: tramples a soldier, keeps the others at their firing distance.
    void fight(Foe& foe, const Pose& pose, double now);
    // A step along direction would take the body into the wake distance of a sleeping opponent, other than
    // one near `where` (the goal).
    bool wakesOnWay(rexo::Vec3 where, rexo::Vec3 direction, const Pose& pose) const;
    // The direction, or the nearest one round it, that wakes no such opponent.
    rexo::Vec3 wayPastSleepers(rexo::Vec3 where, rexo::Vec3 direction, const Pose& pose) const;
    // Walks into a thing (a pick-up or a prop).
    void walkTo(rexo::Vec3 where, const Pose& pose);
    // A thing or soldier walked into has come no closer for kNoCloserTime (it circles round it, or the
    // soldier keeps beside the body).
    bool noCloser(const Goal& goal, const Pose& pose, double now);
    void markProgress(const Pose& pose, double now);
    bool stuck(const Pose& pose, double now);
    bool inLineOfFire(const Pose& pose) const;
    // How far the first house, vehicle or knocked thing stands between the cannons and the foe; -1 for none.
    float blockedAt(const Foe& foe, const Pose& pose) const;
    // Free distance along a direction, up to reach.
    float freeAhead(rexo::Vec3 from, rexo::Vec3 direction, float reach, rexo::LayerMask mask) const;
    // The direction to walk towards `where`: straight, or a little to one side of a house in the way.
    rexo::Vec3 wayAround(rexo::Vec3 where, const Pose& pose) const;
    // Walks a few strides to the freer side, out of the way of what blocks the shots or the retreat.
    void sidestep(const Pose& pose, double now);
    void steer(float vertical, float horizontal);
    // Turns on the spot towards `turn` degrees, backing away (vertical < 0) or standing.
    void turnOnSpot(float turn, float vertical);
    void fire(bool on);
    static bool knocked(const Thing& t);

    std::vector<Thing> things_;  // everything with a scoring tag, for the knocked report and trampling
    std::vector<Foe> foes_;
    std::vector<std::string> wanted_;
    std::set<const rexo::GameObject*> known_;
    double censusAt_ = -1;
    const rexo::GameObject* goal_ = nullptr;  // what is pursued; progress is measured towards it
    rexo::Vec3 progressMark_, progressFacing_;
    double progressTime_ = 0;
    double goalSince_ = 0;
    float closest_ = 0;  // the goal's closest distance so far, and when it was reached
    double closestAt_ = 0;
    double backOffUntil_ = 0;
    double sidestepUntil_ = 0;
    double recoilUntil_ = 0;
    double closeSince_ = -1;  // since when the soldier pursued has stood within kTrampleReach
    rexo::Vec3 sidestepTo_;
    bool firing_ = false;
    bool sprinting_ = false;
    bool retreating_ = false;
    float turnSign_ = 0;  // of the turn on the spot under way: 1 right, -1 left, 0 none  // running off to
                          // get the foe pursued back into its firing band
    double traceAt_ = -1;
};

}  // namespace game
