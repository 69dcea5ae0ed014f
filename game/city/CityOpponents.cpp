// The army and the rival dinosaurs. Every level holds more of each kind than its mission asks for, all on
// walkable ground (drones above it) and away from the dinosaur's start, spread over the whole city.
#include <algorithm>
#include <cmath>
#include <functional>

#include "game/city/CityPlanner.h"

namespace game {
using rexo::Vec3;

namespace {

// Low enough that the dinosaur's shots, which come down from its shoulders, pass through a drone's box.
constexpr float kDroneHeight = 4.0f;

struct KindRule {
    OpponentKind kind;
    float radius;
    float minDistance;  // from the dinosaur's start
};

}  // namespace

void CityPlanner::addOpponents() {
    const OpponentCounts& n = level_.opponents;
    auto segments = roadSegments();
    std::vector<Vec3> crossroads, corners, parkSpots;
    for (int j = 0; j <= p_.blocksZ; ++j)
        for (int i = 0; i <= p_.blocksX; ++i) crossroads.push_back(roadPoint(i, j));
    for (const Block& b : blocks_) {
        for (int c = 0; c < 4; ++c)
            corners.push_back(
                {c & 1 ? b.rect.x1 - 2 : b.rect.x0 + 2, 0, c & 2 ? b.rect.z1 - 2 : b.rect.z0 + 2});
        if (b.use == BlockUse::Park) parkSpots.push_back(b.lot.center() + Vec3{8, 0, -8});
    }
    for (const Rect& g : out_.greens) parkSpots.push_back(g.center());
    const Vec3 start = out_.start.position;
    int counter = 0;

    // Tries candidate points from a source in random order; the first free one far enough from the start
    // wins.
    auto place = [&](const KindRule& rule, auto&& candidate, auto&& finish) {
        for (int tries = 0; tries < 60; ++tries) {
            Vec3 p = candidate();
            float need = tries < 40 ? rule.minDistance : rule.minDistance * 0.5f;
            if (distanceToStart(p) < need || out_.areaAt(p) == 0 || !reserve(p, rule.radius)) continue;
            OpponentPlacement o{rule.kind, p, yawTowards(p, start)};
            finish(o);
            out_.opponents.push_back(o);
            ++counter;
            return;
        }
    };
    using Source = std::function<Vec3()>;
    Source onLane = [&] {
        const Segment& s = rng_.pick(segments);
        return lanePoint(s, rng_.range(0.25f, 0.75f), kLaneOffset, rng_.chance(0.5f) ? 1 : -1);
    };
    Source atCrossroads = [&] {
        return rng_.pick(crossroads) + Vec3{rng_.range(-2.f, 2.f), 0, rng_.range(-2.f, 2.f)};
    };
    Source atCorner = [&] { return rng_.pick(corners); };
    Source inPark = [&] {
        return rng_.pick(parkSpots) + Vec3{rng_.range(-6.f, 6.f), 0, rng_.range(-6.f, 6.f)};
    };
    auto plain = [](OpponentPlacement&) {};

    // Soldiers come in squads of up to three around a corner; every third squad sets off once play starts.
    for (int placed = 0, squad = 0; placed < n.soldiers && squad < 4 * n.soldiers; ++squad) {
        Vec3 corner = atCorner();
        int size = std::min(3, n.soldiers - placed);
        int before = counter;
        for (int k = 0; k < size; ++k)
            place(
                {OpponentKind::Soldier, 0.8f, 60},
                [&] {
                    return corner + Vec3{rng_.range(-3.f, 3.f), 0, rng_.range(-3.f, 3.f)};
                },
                [&](OpponentPlacement& o) {
                    o.autoStart = squad % 3 == 1;
                    o.fixedPosition = squad % 5 == 4;
                });
        placed += counter - before;
    }
    for (int k = 0; k < n.tanks; ++k)
        place({OpponentKind::Tank, 4.0f, 80}, atCrossroads,
              [&](OpponentPlacement& o) { o.autoStart = k % 2 == 1; });
    for (int k = 0; k < n.rocketLaunchers; ++k)
        place({OpponentKind::RocketLauncher, 3.5f, 80}, onLane, plain);
    for (int k = 0; k < n.robots; ++k)
        place({OpponentKind::Robot, 2.5f, 70}, k % 2 ? onLane : atCrossroads,
              [&](OpponentPlacement& o) { o.variant = 1 + (k + level_.number) % 6; });
    for (int k = 0; k < n.drones; ++k)
        place({OpponentKind::Drone, 1.5f, 70}, k % 2 ? inPark : onLane,
              [](OpponentPlacement& o) { o.position.y = kDroneHeight; });
    for (int k = 0; k < n.rivals; ++k)
        place({OpponentKind::RivalDino, 4.0f, 100}, k % 2 ? onLane : inPark,
              [&](OpponentPlacement& o) { o.variant = (level_.number * 3 + k * 5) % 15; });
    for (int k = 0; k < n.jeeps; ++k) place({OpponentKind::Jeep, 2.6f, 70}, onLane, plain);
    for (int k = 0; k < n.gunTowers; ++k)
        place({OpponentKind::GunTower, 2.0f, 90}, atCorner,  // out of reach of the start: towers fire at once
              [](OpponentPlacement& o) { o.fixedPosition = true; });
    for (int k = 0; k < n.turrets; ++k)
        place({OpponentKind::Turret, 2.0f, 50}, atCorner, [&](OpponentPlacement& o) {
            o.fixedPosition = true;
            addPatrol(o.position, segments);
        });
}

// A small tank drives to and fro along the middle of the road nearest the turret and waits at the far end.
void CityPlanner::addPatrol(Vec3 turret, const std::vector<Segment>& segments) {
    const Segment* nearest = nullptr;
    float best = 0;
    for (const Segment& s : segments) {
        float d = (Vec3::lerpUnclamped(s.from, s.to, 0.5f) - turret).sqrLength();
        if (!nearest || d < best) nearest = &s, best = d;
    }
    if (!nearest) return;
    PatrolPlacement beat;
    beat.points = {{lanePoint(*nearest, 0.15f, 0, 1), false}, {lanePoint(*nearest, 0.85f, 0, 1), true}};
    beat.yaw = yawTowards(beat.points[0].position, beat.points[1].position);
    out_.patrols.push_back(beat);
}

}  // namespace game
