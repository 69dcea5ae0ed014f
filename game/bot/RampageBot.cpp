#include "game/bot/RampageBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/common/Layers.h"
#include "game/level/ContactBranches.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/opponents/BulletGenrator.h"

namespace game {
namespace {

// How the bot plays each kind: the distances between which its shots hit it (the cannons' shots come down
// towards the ground ahead, so low opponents close by are shot over), and how much more urgent a woken one
// is than one the mission needs (a factor on its distance).
struct KindPlay {
    float nearest, farthest;
    float urgency;
};
constexpr KindPlay kPlay[] = {
    /* Soldier */ {0, 0, 1.0f},  // its rifle seldom finds the body through the street
    /* Armour */ {40, 75, 0.6f},
    /* Robot */ {15, 70, 0.3f},  // it stops about 15 from the body
    /* Drone */ {8, 50, 0.2f},
    /* Rival */ {65, 80, 0.3f},  // backing away as fast as it walks keeps it from biting
};
const KindPlay& PlayOf(FoeKind kind) {
    return kPlay[static_cast<int>(kind)];
}

// Opponents come and go: the census looks for new ones (spawned, switched on) every kCensusEvery seconds.
constexpr const char* kFoeTags[] = {"Soldier", "militarytanker", "wallstatue", "MailBox",
                                    "Robot",   "Drone",          "AttackDino"};
constexpr float kLineOfFire = 4.5f;
// What the opponents that need no sight of the dinosaur take from it, per second once awake.
constexpr float kRobotShot = 10.0f / 3, kDroneVolley = 5.0f / 0.7f, kBite = 15.0f / 0.8f, kRocket = 2.0f / 3;
constexpr float kLauncherUrgency = 0.5f;
constexpr float kRivalUrgency = 0.05f;  // of a rival biting or about to
constexpr float kSoldierDetour = 40;    // added to a soldier's distance when choosing
constexpr float kBlockedMargin = 3;
// Sleeping opponents are woken one at a time: the others are passed this far outside their wake distance.
constexpr float kWakeMargin = 20, kWakeLookAhead = 12,
                kWakeGoalNear = 30;  // this far beyond its nearest distance a blocked lane sends the body on
constexpr float kPickUpHeal = 60, kPickUpWorth = 15;
constexpr float kRunSpeed = 24;      // a run with the up-arrow key held
constexpr float kBiteRange = 55.0f;  // a rival this close is about to bite, or biting
// What stops the cannons' shots on their way: standing houses and whatever has been knocked.
constexpr rexo::LayerMask kShotBlockers =
    rexo::layerBit(kLayerHouses) | rexo::layerBit(kLayerKnocked) | rexo::layerBit(kLayerVehicles);
// What the body had better walk round: houses, which it would push along in front of its cannons, and rubble.
constexpr rexo::LayerMask kWalkBlockers =
    rexo::layerBit(kLayerHouses) |
    rexo::layerBit(kLayerKnocked);  // half the width of the volley's lane, with an opponent's half width

// Heading on the ground, degrees clockwise from +z (a right turn is positive).
float Heading(rexo::Vec3 v) {
    return std::atan2(v.x, v.z) * rexo::mathf::kRad2Deg;
}

float SignedTurn(rexo::Vec3 from, rexo::Vec3 to) {
    float d = Heading(to) - Heading(from);
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

rexo::Vec3 Flat(rexo::Vec3 v) {
    v.y = 0;
    return v;
}

}  // namespace

void RampageBot::addThings(const std::string& tag) {
    FoeKind kind;
    const bool foe = Foe::KindOf(tag, kind);
    for (rexo::GameObject* obj : world().findAllWithTag(tag)) {
        if (!known_.insert(obj).second) continue;
        things_.push_back({obj, tag});
        if (foe) foes_.push_back({obj, tag, kind});
    }
}

void RampageBot::takeCensus(double now) {
    if (censusAt_ < 0) traceAt_ = rexo::Settings::global().getBool("bot.trace", false) ? 0 : -1;
    censusAt_ = now + kCensusEvery;
    for (const ContactBranch& branch : ContactBranches())
        if (branch.tag != "SecondHit") addThings(std::string(branch.tag));
    for (const char* tag : kFoeTags) addThings(tag);
    for (const std::string& tag : wanted_) addThings(tag);
}

void RampageBot::SetWantedTags(std::vector<std::string> tags) {
    if (tags == wanted_) return;
    wanted_ = std::move(tags);
    if (censusAt_ >= 0)
        for (const std::string& tag : wanted_) addThings(tag);
}

bool RampageBot::wanted(const std::string& tag) const {
    return std::find(wanted_.begin(), wanted_.end(), tag) != wanted_.end();
}

bool RampageBot::knocked(const Thing& t) {
    const rexo::GameObject* obj = t.object.get();
    return !obj || !obj->activeInHierarchy() || obj->tag() != t.tag;
}

Foe* RampageBot::chooseFoe(const Pose& pose, double now) {
    Foe* best = nullptr;
    float bestScore = 0;
    for (Foe& foe : foes_) {
        if (!foe.alive() || foe.skipUntil > now) continue;
        const bool awake = foe.awake(), needed = wanted(foe.tag);
        if (!awake && !needed) continue;  // let sleeping opponents lie
        const float distance = Flat(foe.position() - pose.at).length();
        float factor = needed ? 1.0f : 1.6f;
        if (awake && foe.kind == FoeKind::Soldier && !needed)
            factor = 3.0f;  // their rifles seldom hit
        else if (awake)
            factor = std::min(factor, PlayOf(foe.kind).urgency * (needed ? 1.0f : 1.5f));
        // A rival bites hardest, and goes on biting from afar. Two at hand are fought one after the other.
        if (foe.biting() || (foe.kind == FoeKind::Rival && awake && distance < kBiteRange))
            factor = kRivalUrgency;
        if (awake && foe.launcher()) factor = std::min(factor, kLauncherUrgency);  // fires without looking
        // The foe pursued keeps its place against one just as near, which would have the body turn both ways.
        if (foe.object.get() == goal_) factor *= kStickiness;
        // Soldiers are trampled on the way: one under foot does not call the body off a shooter.
        const float score = (foe.kind == FoeKind::Soldier ? distance + kSoldierDetour : distance) * factor;
        if (!best || score < bestScore) best = &foe, bestScore = score;
    }
    return best;
}

RampageBot::Thing* RampageBot::nearestThing(const Pose& pose, bool pickUps, double now) {
    Thing* best = nullptr;
    float bestDistance = 0;
    FoeKind kind;
    for (Thing& t : things_) {
        if (knocked(t) || t.skipUntil > now || (t.tag == "breath") != pickUps) continue;
        if (t.tag == "Hydrant" || Foe::KindOf(t.tag, kind)) continue;
        float distance = Flat(t.object->transform().position() - pose.at).length();
        if (t.object.get() == goal_) distance *= kStickiness;
        if (!best || distance < bestDistance) best = &t, bestDistance = distance;
    }
    return best;
}

void RampageBot::steer(float vertical, float horizontal) {
    rexo::Input& input = rexo::Input::current();
    if (std::abs(horizontal) < 0.1f) turnSign_ = 0;
    input.post(rexo::InputEvent::axis("Vertical", vertical));
    input.post(rexo::InputEvent::axis("Horizontal", horizontal));
    // Running flat out, the up-arrow key is held too: it walks and runs in the same frame.
    const bool sprint = vertical >= 1.0f;
    if (sprint != sprinting_) {
        sprinting_ = sprint;
        input.post(sprint ? rexo::InputEvent::keyDown(rexo::Key::Up)
                          : rexo::InputEvent::keyUp(rexo::Key::Up));
    }
}

void RampageBot::turnOnSpot(float turn, float vertical) {
    // Nearly behind, the shorter way round flips from frame to frame: the turn begun goes on.
    if (std::abs(turn) > kTurnKept && turn * turnSign_ < 0) turn += 360 * turnSign_;
    turnSign_ = turn > 0 ? 1.0f : -1.0f;
    // Turning on the spot needs the forward mode off, which one step back clears.
    const DinoController* dino = DinoController::myScript.get();
    if (vertical == 0 && dino && dino->IsForward) vertical = -0.2f;
    float horizontal = rexo::mathf::clamp(turn / 15.0f, -1.0f, 1.0f);
    if (std::abs(turn) > 1.0f && std::abs(horizontal) < 0.12f) horizontal = std::copysign(0.12f, turn);
    steer(vertical, std::abs(turn) > 1.0f ? horizontal : 0.0f);
}

void RampageBot::fire(bool on) {
    if (on == firing_) return;
    firing_ = on;
    rexo::Input::current().post(on ? rexo::InputEvent::keyDown(rexo::Key::F)
                                   : rexo::InputEvent::keyUp(rexo::Key::F));
}

bool RampageBot::inLineOfFire(const Pose& pose) const {
    const rexo::Vec3 right{pose.forward.z, 0, -pose.forward.x};
    for (const Foe& foe : foes_) {
        if (!foe.alive()) continue;
        const rexo::Vec3 to = Flat(foe.position() - pose.at);
        const float ahead = rexo::Vec3::dot(to, pose.forward);
        if (ahead > 0 && ahead < kFireReach && std::abs(rexo::Vec3::dot(to, right)) < kLineOfFire)
            return true;
    }
    return false;
}

float RampageBot::freeAhead(rexo::Vec3 from, rexo::Vec3 direction, float reach, rexo::LayerMask mask) const {
    rexo::RaycastHit hit;
    const bool blocked = world().subsystem<rexo::PhysicsWorld>().raycast(from, direction, reach, hit, mask);
    return blocked ? hit.distance : reach;
}

float RampageBot::blockedAt(const Foe& foe, const Pose& pose) const {
    // From the body's middle at the cannons' height, so that something leaning on the body counts.
    const rexo::Vec3 from{pose.at.x, pose.muzzle.y, pose.at.z};
    const rexo::Vec3 to = foe.position() + rexo::Vec3{0, 1.5f, 0} - from;
    const float distance = to.length();
    rexo::RaycastHit hit;
    if (!world().subsystem<rexo::PhysicsWorld>().raycast(from, to / distance, distance, hit, kShotBlockers) ||
        hit.gameObject == foe.object.get() || hit.distance > distance - 3)
        return -1;
    return hit.distance;
}

void RampageBot::sidestep(const Pose& pose, double now) {
    const rexo::Vec3 right{pose.forward.z, 0, -pose.forward.x};
    const rexo::Vec3 from = pose.at + rexo::Vec3{0, 2, 0};
    const float side =
        freeAhead(from, right, 30, kWalkBlockers) >= freeAhead(from, right * -1.0f, 30, kWalkBlockers)
            ? 1.0f
            : -1.0f;
    sidestepTo_ = pose.at + right * (25 * side) + pose.forward * 5;
    sidestepUntil_ = now + kSidestepTime;
}

rexo::Vec3 RampageBot::wayAround(rexo::Vec3 where, const Pose& pose) const {
    rexo::Vec3 to = Flat(where - pose.at);
    const float reach = std::min(to.length(), kLookAhead);
    if (reach < 1) return to;
    to = to.normalized();
    const rexo::Vec3 from = pose.at + rexo::Vec3{0, 2, 0};
    for (float angle : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f}) {
        const rexo::Vec3 dir = rexo::Quat::euler(0, angle, 0) * to;
        if (freeAhead(from, dir, reach, kWalkBlockers) >= reach && !barrelOnWay(pose.at, dir, reach))
            return dir;
    }
    return to;
}

bool RampageBot::barrelOnWay(rexo::Vec3 from, rexo::Vec3 direction, float reach) const {
    for (const Thing& t : things_) {
        if (t.tag != "Hydrant" || knocked(t)) continue;
        const rexo::Vec3 to = Flat(t.object->transform().position() - from);
        const float along = rexo::Vec3::dot(to, direction);
        if (along > 0 && along < reach + kBarrelClearance &&
            (to - direction * along).length() < kBarrelClearance)
            return true;
    }
    return false;
}

bool RampageBot::wakesOnWay(rexo::Vec3 where, rexo::Vec3 direction, const Pose& pose) const {
    // A goal close by is walked into straight.
    if (Flat(where - pose.at).length() < kWakeGoalNear) return false;
    const rexo::Vec3 next = pose.at + direction * kWakeLookAhead;
    for (const Foe& foe : foes_) {
        // Rivals the mission needs are welcome: they come to the body.
        if (!foe.alive() || foe.awake() || (foe.kind == FoeKind::Rival && wanted(foe.tag))) continue;
        const float reach = foe.wakeDistance() + kWakeMargin;
        const rexo::Vec3 at = foe.position();
        // A goal within its reach wakes it anyway.
        if (reach <= kWakeMargin || Flat(where - at).length() < reach) continue;
        const float after = Flat(next - at).length();
        if (after < reach && after < Flat(pose.at - at).length()) return true;
    }
    return false;
}

rexo::Vec3 RampageBot::wayPastSleepers(rexo::Vec3 where, rexo::Vec3 direction, const Pose& pose) const {
    for (float angle : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f}) {
        const rexo::Vec3 dir = rexo::Quat::euler(0, angle, 0) * direction;
        if (!wakesOnWay(where, dir, pose) &&
            (angle == 0 ||
             freeAhead(pose.at + rexo::Vec3{0, 2, 0}, dir, kLookAhead, kWalkBlockers) >= kLookAhead))
            return dir;
    }
    return direction;
}

void RampageBot::walkTo(rexo::Vec3 where, const Pose& pose) {
    const float turn = SignedTurn(pose.forward, wayPastSleepers(where, wayAround(where, pose), pose));
    // Running, the body turns on a circle of kTurnRadius: what lies inside it is turned to on the spot.
    const float reachable =
        2 * kTurnRadius * std::sin(std::min(90.0f, std::abs(turn)) * rexo::mathf::kDeg2Rad);
    if (std::abs(turn) > kPivotAngle ||
        (std::abs(turn) > 15 && Flat(where - pose.at).length() < reachable + 3))
        return turnOnSpot(turn, 0);
    steer(1.0f, rexo::mathf::clamp(turn / 45.0f, -1.0f, 1.0f));
}

void RampageBot::trample(Foe& soldier, float distance, const Pose& pose, double now) {
    // A soldier that stands by the body untouched is charged again from a few strides back.
    if (distance > kTrampleReach)
        closeSince_ = -1;
    else if (closeSince_ < 0)
        closeSince_ = now;
    else if (now - closeSince_ > kTrampleTime) {
        closeSince_ = -1;
        recoilUntil_ = now + kRecoilTime;
    }
    walkTo(soldier.position(), pose);
}

RampageBot::Band RampageBot::firingBand(const Foe& foe, const Pose& pose) const {
    const KindPlay& play = PlayOf(foe.kind);
    const Band own{play.nearest, play.farthest};
    const rexo::GameObject* obj = foe.object.get();
    const auto* box = obj ? obj->getComponent<rexo::BoxCollider>() : nullptr;
    const float from = rexo::Vec3::dot(Flat(pose.muzzle - pose.at), pose.forward);
    const float to = rexo::Vec3::dot(Flat(pose.aim - pose.at), pose.forward);
    const float drop = pose.muzzle.y - pose.aim.y;
    if (!box || to - from < 10 || drop <= 0.1f) return own;
    // The shot's height falls linearly from the muzzle to the aim point: the distance where it is at height
    // y.
    auto at = [&](float y) { return from + (pose.muzzle.y - y) / drop * (to - from); };
    const rexo::Vec3 scale = obj->transform().lossyScale();
    const float bottom = obj->transform().position().y + (box->center().y - box->size().y / 2) * scale.y;
    const float height = box->size().y * scale.y;
    const float halfDepth = 0.5f * std::min(box->size().x * scale.x, box->size().z * scale.z);
    // The shots steer to the aim point and no farther; a quarter of the box's height is kept as margin, or a
    // tenth where that leaves too narrow a band (a drone's box, hovering about the muzzle's height).
    for (float margin : {0.25f, 0.1f}) {
        const float nearest = at(bottom + (1 - margin) * height) + halfDepth;
        const float farthest = std::min(at(bottom + margin * height), to - 2) + halfDepth;
        const Band band{std::max(own.nearest, nearest), farthest};
        if (band.farthest - band.nearest >= kRetreatMargin) return band;
    }
    return own;  // out of the shots' reach
}

float RampageBot::streamsOffset(const Foe& foe, float distance, const Pose& pose) const {
    if (pose.streams.size() != 3) return 0;
    const rexo::GameObject* obj = foe.object.get();
    const auto* box = obj ? obj->getComponent<rexo::BoxCollider>() : nullptr;
    if (!box) return 0;
    const rexo::Vec3 scale = obj->transform().lossyScale();
    const float width = std::min(box->size().x * scale.x, box->size().z * scale.z);
    const float height = box->size().y * scale.y;
    const float bottom = obj->transform().position().y + (box->center().y - box->size().y / 2) * scale.y;
    const rexo::Vec3 right{pose.forward.z, 0, -pose.forward.x};
    // Where a stream passes sideways at the foe's distance ahead; NaN where it passes over or under the box.
    auto lateral = [&](const std::pair<rexo::Vec3, rexo::Vec3>& s) {
        const float from = rexo::Vec3::dot(Flat(s.first - pose.at), pose.forward);
        const float to = rexo::Vec3::dot(Flat(s.second - pose.at), pose.forward);
        if (to - from < 1) return std::nanf("");
        const rexo::Vec3 at = s.first + (s.second - s.first) * ((distance - from) / (to - from));
        if (at.y < bottom + 0.1f * height || at.y > bottom + 0.9f * height) return std::nanf("");
        return rexo::Vec3::dot(Flat(at - pose.at), right);
    };
    // Of the two pairs that fit, the one nearer where the foe stands now, so that the aim does not swap
    // sides.
    const float middle = lateral(pose.streams[1]);
    const float standing = rexo::Vec3::dot(Flat(foe.position() - pose.at), right);
    float best = 0, off = INFINITY;
    for (size_t k : {size_t{0}, size_t{2}}) {
        const float side = lateral(pose.streams[k]), pair = 0.5f * (side + middle);
        if (std::abs(side - middle) < width * 0.8f && std::abs(pair - standing) < off)
            off = std::abs(pair - standing), best = pair;
    }
    return best;
}

void RampageBot::fight(Foe& foe, const Pose& pose, double now) {
    const rexo::Vec3 to = Flat(foe.position() - pose.at);
    const float distance = to.length();
    if (foe.kind == FoeKind::Soldier) return trample(foe, distance, pose, now);
    const Band play = firingBand(foe, pose);
    // Far inside its band (a tank drives faster than the body backs), the body runs off and turns back at
    // the band's middle.
    if (foe.kind != FoeKind::Rival && distance < play.nearest - kRetreatMargin) retreating_ = true;
    if (retreating_ && distance > 0.5f * (play.nearest + play.farthest)) retreating_ = false;
    if (retreating_) {
        markProgress(pose, now);
        return walkTo(pose.at - to.normalized() * 30.0f, pose);
    }
    if (distance > play.farthest) return walkTo(foe.position(), pose);
    // Something in the way of the shots: walk on towards the foe, through it or round it.
    // Not just beyond the nearest distance, where it would back away again the next moment.
    if (distance > play.nearest + kBlockedMargin && blockedAt(foe, pose) >= 0)
        return walkTo(foe.position(), pose);
    const float offset = foe.kind == FoeKind::Rival ? 0 : streamsOffset(foe, distance, pose);
    const float turn = SignedTurn(pose.forward, to) - std::atan2(offset, distance) * rexo::mathf::kRad2Deg;
    const bool tooClose = distance < play.nearest && std::abs(turn) < 90;
    // Backing away counts as progress only while the body moves; standing to fire always does. Backed
    // against something, it stands and fires, and steps aside only once the foe is on top of it.
    bool back = tooClose;
    if (!tooClose) {
        markProgress(pose, now);
    } else if (now - progressTime_ > kBackBlocked) {
        if (distance < play.nearest * kCornered) return sidestep(pose, now);
        back = false;
        markProgress(pose, now);
    }
    turnOnSpot(turn, back ? -1.0f : 0.0f);
}

bool RampageBot::noCloser(const Goal& goal, const Pose& pose, double now) {
    // Opponents that are shot are kept at a distance; the rest are walked into.
    if (goal.foe && goal.foe->kind != FoeKind::Soldier) return false;
    const float distance = Flat(goal.where() - pose.at).length();
    if (distance < closest_ - 1) closest_ = distance, closestAt_ = now;
    return now - closestAt_ > kNoCloserTime;
}

void RampageBot::markProgress(const Pose& pose, double now) {
    progressMark_ = pose.at, progressFacing_ = pose.forward, progressTime_ = now;
}

bool RampageBot::stuck(const Pose& pose, double now) {
    // Turning towards the goal is progress too.
    if ((pose.at - progressMark_).length() > 3 || std::abs(SignedTurn(progressFacing_, pose.forward)) > 20)
        markProgress(pose, now);
    return now - progressTime_ > kStuckTime;
}

const rexo::GameObject* RampageBot::Goal::object() const {
    return foe ? foe->object.get() : thing ? thing->object.get() : nullptr;
}

rexo::Vec3 RampageBot::Goal::where() const {
    return foe ? foe->position() : thing->object->transform().position();
}

bool RampageBot::rivalClose(const Pose& pose) const {
    for (const Foe& foe : foes_)
        if (foe.kind == FoeKind::Rival && foe.alive() &&
            (foe.biting() || (foe.awake() && Flat(foe.position() - pose.at).length() < kBiteRange)))
            return true;
    return false;
}

float RampageBot::blindDamagePerSecond() const {
    float total = 0;
    for (const Foe& foe : foes_) {
        if (!foe.alive() || !foe.awake()) continue;
        if (foe.kind == FoeKind::Robot)
            total += kRobotShot;
        else if (foe.kind == FoeKind::Drone)
            total += kDroneVolley;
        else if (foe.biting())
            total += kBite;
        else if (foe.launcher())
            total += kRocket;
    }
    return total;
}

RampageBot::Goal RampageBot::chooseGoal(const Pose& pose, double now) {
    Thing* pickUp = nearestThing(pose, true, now);
    if (pickUp && !rivalClose(pose)) {  // a rival would bite all the way
        const float distance = Flat(pickUp->object->transform().position() - pose.at).length();
        // A woken shooter hurts wherever the body goes: it is killed first unless health runs out.
        const bool shot = blindDamagePerSecond() > 0 && pose.health > kHurtBadly && distance > kPickUpNear;
        const bool hurt =
            !shot && (pose.health < kHurt || (pose.health < kHurtNear && distance <= kPickUpNear));
        // Worth the walk only if more is healed than the blind shooters take on the way.
        const float healed = std::min(kPickUpHeal, pose.fullHealth * (1 - pose.health));
        if (hurt && healed - distance / kRunSpeed * blindDamagePerSecond() > kPickUpWorth)
            return {nullptr, pickUp};
    }
    if (Foe* foe = chooseFoe(pose, now)) return {foe, nullptr};
    return {nullptr, nearestThing(pose, false, now)};
}

void RampageBot::trace(const Pose& pose, const Goal& goal, double now) {
    if (traceAt_ < 0 || now < traceAt_) return;
    traceAt_ = now + kTraceEvery;
    int awake[5] = {};
    for (const Foe& f : foes_)
        if (f.alive() && f.awake()) ++awake[static_cast<int>(f.kind)];
    const rexo::Vec3 to = Flat(goal.where() - pose.at);
    const Band band =
        goal.foe && goal.foe->kind != FoeKind::Soldier ? firingBand(*goal.foe, pose) : Band{0, 0};
    char line[320];
    std::snprintf(
        line, sizeof line,
        "t=%.1f health=%.2f at=(%.0f, %.0f) goal=%s distance=%.0f band=%.0f-%.0f turn=%.0f its health=%.2f "
        "fire=%d awake: soldiers %d armour %d robots %d drones %d rivals %d",
        now, pose.health, pose.at.x, pose.at.z, goal.tag().c_str(), to.length(), band.nearest, band.farthest,
        SignedTurn(pose.forward, to), goal.foe ? goal.foe->health() : 1.0f, firing_, awake[0], awake[1],
        awake[2], awake[3], awake[4]);
    rexo::log::info("bot", line);
}

void RampageBot::Update() {
    DinoController* dino = DinoController::myScript.get();
    Dino_Obj* body = Dino_Obj::mee.get();
    if (!dino || !body) return;
    const double now = world().clock().time();
    if (now >= censusAt_) takeCensus(now);
    const rexo::Vec3 at = body->transform().position();
    Pose pose{at,
              Flat(dino->MoveDir).normalized(),
              at + rexo::Vec3{0, kMuzzleHeight, 0},
              body->DinoHealth / std::max(1.0f, body->DinoMainHealth),
              body->DinoMainHealth,
              {},
              {}};
    pose.aim = pose.at + pose.forward * 80.0f;
    if (body->ShootPoint.size() > 1 && body->ShootPoint[1]) {
        pose.muzzle = body->ShootPoint[1]->transform().position();
        if (const rexo::Transform* aim = body->ShootPoint[1]->TargetPos.get()) pose.aim = aim->position();
    }
    for (const rexo::Ref<BulletGenrator>& point : body->ShootPoint)
        if (point && point->TargetPos)
            pose.streams.emplace_back(point->transform().position(), point->TargetPos->position());
    fire(inLineOfFire(pose));
    if (now < backOffUntil_) return steer(-1, 1);
    if (now < recoilUntil_) return steer(-1, 0);
    if (now < sidestepUntil_) {
        markProgress(pose, now);
        return walkTo(sidestepTo_, pose);
    }

    Goal goal = chooseGoal(pose, now);
    const rexo::GameObject* id = goal.object();
    if (id != goal_) {
        goal_ = id, goalSince_ = now, retreating_ = false, markProgress(pose, now);
        closest_ = Flat(goal.where() - pose.at).length(), closestAt_ = now;
    }
    if (!id) return steer(0, 0);
    trace(pose, goal, now);
    if (goal.foe && now - goalSince_ > kFireGiveUp) goal.giveUp(now + kGiveUpTime);
    if (goal.foe)
        fight(*goal.foe, pose, now);
    else
        walkTo(goal.where(), pose);
    if (stuck(pose, now) || noCloser(goal, pose, now)) {
        // A biting rival is never given up: it bites on wherever the body goes.
        if (!goal.foe || !goal.foe->biting()) goal.giveUp(now + kGiveUpTime);
        goal_ = nullptr;
        backOffUntil_ = now + kBackOffTime;
    }
}

std::map<std::string, int> RampageBot::KnockedByTag() const {
    std::map<std::string, int> counts;
    for (const Thing& t : things_)
        if (knocked(t)) ++counts[t.tag];
    return counts;
}

int RampageBot::DamageScore() const {
    return DinoCollider::LevelDamage;
}

}  // namespace game
