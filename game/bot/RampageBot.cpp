#include "game/bot/RampageBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "game/level/ContactBranches.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"

namespace game {
namespace {

// Heading on the ground, degrees clockwise from +z (a right turn is positive).
float Heading(rexo::Vec3 v) {
    return std::atan2(v.x, v.z) * rexo::mathf::kRad2Deg;
}

// Opponents that no trampling finishes: only the cannons' shots (or a barrel blast) do.
bool ShotOnly(const std::string& tag) {
    return tag == "militarytanker" || tag == "wallstatue" || tag == "MailBox" ||
           tag.find("Robot") != std::string::npos || tag.find("Drone") != std::string::npos ||
           tag.find("AttackDino") != std::string::npos;
}

// Low opponents, which the cannons' descending shots pass over when they are close.
bool Low(const std::string& tag) {
    return tag == "militarytanker" || tag == "wallstatue" || tag == "MailBox";
}

// Robots hurt most: the bot takes them on first, as if they were half as far.
float Priority(const std::string& tag) {
    return tag.find("Robot") != std::string::npos ? 0.5f : 1.0f;
}

bool Armed(const std::string& tag) {
    return ShotOnly(tag) || tag == "Soldier";
}

float SignedTurn(rexo::Vec3 from, rexo::Vec3 to) {
    float d = Heading(to) - Heading(from);
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

}  // namespace

void RampageBot::addTargets(const std::string& tag) {
    if (std::any_of(targets_.begin(), targets_.end(), [&](const Target& t) { return t.tag == tag; })) return;
    for (rexo::GameObject* obj : world().findAllWithTag(tag)) targets_.push_back({obj, tag});
}

void RampageBot::takeCensus() {
    for (const ContactBranch& branch : ContactBranches())
        if (branch.tag != "SecondHit") addTargets(std::string(branch.tag));
    for (const std::string& tag : wanted_) addTargets(tag);
    census_ = true;
}

void RampageBot::SetWantedTags(std::vector<std::string> tags) {
    if (tags == wanted_) return;
    wanted_ = std::move(tags);
    if (!census_) return;
    current_ = nullptr;  // adding targets may move the list
    for (const std::string& tag : wanted_) addTargets(tag);
}

bool RampageBot::wanted(const Target& t) const {
    return std::find(wanted_.begin(), wanted_.end(), t.tag) != wanted_.end();
}

bool RampageBot::knocked(const Target& t) const {
    const rexo::GameObject* obj = t.object.get();
    return !obj || !obj->activeInHierarchy() || obj->tag() != t.tag;
}

RampageBot::Target* RampageBot::nearestTarget(rexo::Vec3 from, bool wantedOnly) {
    const double now = world().clock().time();
    Target* best = nullptr;
    float bestDistance = 0;
    for (Target& t : targets_) {
        if (knocked(t) || t.skipUntil > now || (wantedOnly && !wanted(t))) continue;
        rexo::Vec3 d = t.object->transform().position() - from;
        d.y = 0;
        const float distance = d.length() * Priority(t.tag);
        if (!best || distance < bestDistance) best = &t, bestDistance = distance;
    }
    return best;
}

void RampageBot::steer(float vertical, float horizontal) {
    rexo::Input& input = rexo::Input::current();
    input.post(rexo::InputEvent::axis("Vertical", vertical));
    input.post(rexo::InputEvent::axis("Horizontal", horizontal));
}

void RampageBot::fire(bool on) {
    if (on == firing_) return;
    firing_ = on;
    rexo::Input::current().post(on ? rexo::InputEvent::keyDown(rexo::Key::F)
                                   : rexo::InputEvent::keyUp(rexo::Key::F));
}

void RampageBot::fightFromAfar(float turn, float distance, double now) {
    progressMark_ = Dino_Obj::mee->transform().position(), progressTime_ = now;
    if (firingSince_ < 0) firingSince_ = now;
    if (now - firingSince_ > kFireGiveUp) {
        current_->skipUntil = now + kGiveUpTime;
        current_ = nullptr;
        firingSince_ = -1;
        fire(false);
        return steer(0, 0);
    }
    float horizontal = std::abs(turn) < kFireAngle * 0.5f ? 0.0f : std::copysign(kAimTurn, turn);
    fire(std::abs(turn) < kFireAngle);
    const bool tooClose = Low(current_->tag) && distance < kFireNear;
    steer(tooClose ? -0.6f : 0.0f, tooClose ? 0.0f : horizontal);
}

void RampageBot::Update() {
    DinoController* dino = DinoController::myScript.get();
    Dino_Obj* body = Dino_Obj::mee.get();
    if (!dino || !body) return;
    if (!census_) takeCensus();
    const double now = world().clock().time();
    const rexo::Vec3 at = body->transform().position();
    if (now < backOffUntil_) return steer(-1, 1);

    if (current_ && (knocked(*current_) || current_->skipUntil > now)) current_ = nullptr;
    // A wanted target takes over from any other as soon as one is left.
    if (current_ && !wanted(*current_) && nearestTarget(at, true)) current_ = nullptr;
    if (!current_) {
        current_ = nearestTarget(at, true);
        if (!current_) current_ = nearestTarget(at, false);
        progressMark_ = at, progressTime_ = now;
        firingSince_ = -1;
    }
    if (!current_) {
        fire(false);
        return steer(0, 0);
    }

    if ((at - progressMark_).length() > 3) progressMark_ = at, progressTime_ = now;
    if (now - progressTime_ > kStuckTime) {
        current_->skipUntil = now + kGiveUpTime;
        current_ = nullptr;
        backOffUntil_ = now + kBackOffTime;
        return steer(-1, 1);
    }

    rexo::Vec3 toTarget = current_->object->transform().position() - at;
    toTarget.y = 0;
    const float distance = toTarget.length();
    const float turn = SignedTurn(dino->MoveDir, toTarget);
    if (ShotOnly(current_->tag) && distance < kFireFar) return fightFromAfar(turn, distance, now);
    firingSince_ = -1;
    fire(Armed(current_->tag) && distance < kFireFar && std::abs(turn) < kFireAngle);
    const float horizontal = rexo::mathf::clamp(turn / 45.0f, -1.0f, 1.0f);
    steer(std::abs(turn) > kPivotAngle ? -0.2f : 1.0f, horizontal);
}

std::map<std::string, int> RampageBot::KnockedByTag() const {
    std::map<std::string, int> counts;
    for (const Target& t : targets_)
        if (knocked(t)) ++counts[t.tag];
    return counts;
}

int RampageBot::DamageScore() const {
    return DinoCollider::LevelDamage;
}

}  // namespace game
