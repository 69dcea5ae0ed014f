// Keeping agents apart: after the agents have moved, overlapping pairs are pushed apart (sort and sweep along
// x) and agents are pushed out of obstacles. Each push also slides sideways, keeping to the right of the
// other, so that agents meeting head-on or walking into an obstacle's middle go round instead of stalling.
// One pass a frame; what a push leaves overlapping is resolved in the next frames.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/navigation.h"

namespace rexo {
namespace {

constexpr float kSlack = 1e-3f;
constexpr float kSlide = 0.5f;  // sideways share of a push

struct Disc {
    NavMeshAgent* agent;
    Vec3 at;
    float radius;
    Vec3 push{};
};

// The flat direction from b to a, or a fixed one when they stand on the same spot.
Vec2 apart(Vec3 a, Vec3 b, float& distance) {
    Vec2 d = a.xz() - b.xz();
    distance = d.length();
    return distance > kSlack ? d / distance : Vec2{1, 0};
}

}  // namespace

void NavObstacle::OnEnable() {
    navigation_ = &world().subsystem<Navigation>();
    navigation_->addObstacle(*this);
}

void NavObstacle::OnDisable() {
    navigation_->removeObstacle(*this);
    navigation_ = nullptr;
}

void Navigation::separate() {
    std::vector<Disc> discs;
    float widest = 0;
    for (NavMeshAgent* a : agents_) {
        if (a->radius <= 0 || !a->isOnNavMesh()) continue;
        discs.push_back({a, a->transform().position(), a->radius});
        widest = std::max(widest, a->radius);
    }
    if (discs.empty()) return;
    std::sort(discs.begin(), discs.end(), [](const Disc& x, const Disc& y) { return x.at.x < y.at.x; });
    for (size_t i = 0; i < discs.size(); ++i) {
        for (size_t j = i + 1; j < discs.size() && discs[j].at.x - discs[i].at.x < discs[i].radius + widest;
             ++j) {
            float reach = discs[i].radius + discs[j].radius, distance;
            Vec2 dir = apart(discs[i].at, discs[j].at, distance);
            if (distance >= reach) continue;
            Vec2 half = (dir + Vec2{-dir.y, dir.x} * kSlide) * ((reach - distance) * 0.5f);
            discs[i].push += Vec3{half.x, 0, half.y};
            discs[j].push -= Vec3{half.x, 0, half.y};
        }
    }
    for (Disc& d : discs) {
        for (NavObstacle* o : obstacles_) {
            float distance;
            Vec3 centre = o->transform().position();
            Vec3 moved = d.at + d.push;
            Vec2 dir = apart(moved, centre, distance);
            if (distance >= o->radius) continue;
            // Round the side the agent is already heading for (the right when dead ahead).
            Vec3 v = d.agent->velocity();
            Vec2 side{-dir.y, dir.x};
            if (v.x * side.x + v.z * side.y < 0) side = -side;
            Vec2 out = (dir + side * kSlide) * (o->radius - distance);
            d.push += Vec3{out.x, 0, out.y};
        }
        if (d.push.sqrLength() > kSlack * kSlack) d.agent->nudge(d.push);
    }
}

void Navigation::addObstacle(NavObstacle& o) {
    o.index_ = obstacles_.size();
    obstacles_.push_back(&o);
}

void Navigation::removeObstacle(NavObstacle& o) {
    obstacles_[o.index_] = obstacles_.back();
    obstacles_[o.index_]->index_ = o.index_;
    obstacles_.pop_back();
}

}  // namespace rexo
