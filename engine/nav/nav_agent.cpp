#include "engine/nav/nav_agent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"

namespace rexo {
namespace {

constexpr int kMaxPath = 256;
constexpr int kCorners = 4;
// How far from the mesh an agent may stand to be placed, and a destination may lie to be planned to.
constexpr float kPlaceExtents[3] = {2, 4, 2};
constexpr float kTargetExtents[3] = {4, 8, 4};
constexpr float kRetargetDistance = 1.0f;  // a destination moved less than this slides the path's end
constexpr float kReplanSeconds = 1.0f;     // a sliding end is planned afresh this often
constexpr float kArrived = 0.01f;

Vec3 vec(const float* p) {
    return {p[0], p[1], p[2]};
}

float flatDistance(Vec3 a, Vec3 b) {
    return Vec2::distance(a.xz(), b.xz());
}

// What a straight-path query of the corridor depends on: the mesh, the corridor's ends and its polygons.
struct CorridorKey {
    uint64_t meshVersion = 0;
    float pos[3]{};
    float target[3]{};
    std::vector<dtPolyRef> path;
    bool valid = false;

    bool holds(uint64_t version, const dtPathCorridor& c) const {
        return valid && version == meshVersion && std::memcmp(pos, c.getPos(), sizeof pos) == 0 &&
               std::memcmp(target, c.getTarget(), sizeof target) == 0 &&
               std::equal(path.begin(), path.end(), c.getPath(), c.getPath() + c.getPathCount());
    }

    void keep(uint64_t version, const dtPathCorridor& c) {
        meshVersion = version;
        std::memcpy(pos, c.getPos(), sizeof pos);
        std::memcpy(target, c.getTarget(), sizeof target);
        path.assign(c.getPath(), c.getPath() + c.getPathCount());
        valid = true;
    }
};

}  // namespace

// Several behaviours ask for the remaining distance each frame, and a waiting agent's corridor stays as it
// is for many frames; the straight path is measured again only when the corridor or the mesh changed. The
// corners ahead are kept the same way for an agent that stands at its path's end.
struct NavMeshAgent::Measured {
    CorridorKey lengthOf;
    float length = 0;
    CorridorKey cornersOf;
    float corners[kCorners * 3]{};
    unsigned char flags[kCorners]{};
    int cornerCount = 0;
};

NavMeshAgent::NavMeshAgent()
    : corridor_(std::make_unique<dtPathCorridor>()),
      filter_(std::make_unique<dtQueryFilter>()),
      measured_(std::make_unique<Measured>()) {
    corridor_->init(kMaxPath);
    filter_->setIncludeFlags(static_cast<unsigned short>(areaMask_ & kAllNavAreas));
}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    navigation_ = &world().subsystem<Navigation>();
    navigation_->addAgent(*this);
    place(transform().position());
}

void NavMeshAgent::OnDisable() {
    navigation_->removeAgent(*this);
    navigation_ = nullptr;
    placed_ = false;
    resetPath();
}

void NavMeshAgent::setAreaMask(NavAreaMask mask) {
    areaMask_ = mask;
    filter_->setIncludeFlags(static_cast<unsigned short>(mask & kAllNavAreas));
    measured_->cornersOf.valid = false;
}

bool NavMeshAgent::place(Vec3 position) {
    NavMesh* mesh = navigation_ ? navigation_->mesh() : nullptr;
    meshVersion_ = navigation_ ? navigation_->meshVersion() : 0;
    stamp_ = transform().changeStamp();
    placed_ = false;
    if (!mesh) return false;
    const float at[3] = {position.x, position.y - baseOffset, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh->query().findNearestPoly(at, kPlaceExtents, filter_.get(), &ref, nearest);
    if (!ref) return false;
    corridor_->reset(ref, nearest);
    placed_ = true;
    transform().setPosition(vec(nearest) + Vec3{0, baseOffset - mesh->surfaceOffset(), 0});
    stamp_ = transform().changeStamp();
    placedAt_ = transform().position();
    return true;
}

bool NavMeshAgent::warp(Vec3 position) {
    resetPath();
    return place(position);
}

void NavMeshAgent::resetPath() {
    status_ = NavPathStatus::None;
    velocity_ = {};
    currentSpeed_ = 0;
}

bool NavMeshAgent::current() const {
    return navigation_ && navigation_->mesh() && meshVersion_ == navigation_->meshVersion();
}

void NavMeshAgent::relocate() {
    bool replan = hasPath();
    if (!place(transform().position()) || (replan && !plan(destination_))) status_ = NavPathStatus::None;
}

bool NavMeshAgent::setDestination(Vec3 target) {
    if (navigation_ && !current()) place(transform().position());
    if (!placed_ || !current()) return false;
    const Vec3 previous = destination_;
    destination_ = target;
    // A target that moved a little since it was last asked for (a chased unit) slides the path's end
    // instead of planning anew; the path is planned in full again at least once a second. A partial path
    // keeps its end, the nearest point it can reach.
    if (hasPath() && planAge_ < kReplanSeconds && flatDistance(previous, target) < kRetargetDistance) {
        if (status_ == NavPathStatus::Complete) {
            const float to[3] = {target.x, target.y, target.z};
            corridor_->moveTargetPosition(to, &navigation_->mesh()->query(), filter_.get());
        }
        return true;
    }
    return plan(target);
}

bool NavMeshAgent::plan(Vec3 target) {
    dtNavMeshQuery& query = navigation_->mesh()->query();
    const float at[3] = {target.x, target.y, target.z};
    dtPolyRef goal = 0;
    float goalPoint[3];
    query.findNearestPoly(at, kTargetExtents, filter_.get(), &goal, goalPoint);
    if (!goal) return false;
    dtPolyRef path[kMaxPath];
    int count = 0;
    query.findPath(corridor_->getFirstPoly(), goal, corridor_->getPos(), goalPoint, filter_.get(), path,
                   &count, kMaxPath);
    if (count == 0) return false;
    status_ = NavPathStatus::Complete;
    if (path[count - 1] != goal) {
        // The goal cannot be reached: walk to the nearest point of the last polygon that can.
        status_ = NavPathStatus::Partial;
        query.closestPointOnPoly(path[count - 1], at, goalPoint, nullptr);
    }
    corridor_->setCorridor(goalPoint, path, count);
    planAge_ = 0;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath() || !placed_ || !current()) return 0;
    if (measured_->lengthOf.holds(meshVersion_, *corridor_)) return measured_->length;
    float corners[kMaxPath * 3];
    int count = 0;
    navigation_->mesh()->query().findStraightPath(corridor_->getPos(), corridor_->getTarget(),
                                                  corridor_->getPath(), corridor_->getPathCount(), corners,
                                                  nullptr, nullptr, &count, kMaxPath);
    float length = 0;
    for (int i = 1; i < count; ++i)
        length += Vec3::distance(vec(&corners[(i - 1) * 3]), vec(&corners[i * 3]));
    if (count > 0) length += Vec3::distance(vec(&corners[(count - 1) * 3]), vec(corridor_->getTarget()));
    measured_->lengthOf.keep(meshVersion_, *corridor_);
    measured_->length = length;
    return length;
}

bool NavMeshAgent::teleported() {
    if (transform().changeStamp() == stamp_) return false;
    // Turning the object (aiming, looking at something) is no move.
    if (Vec3::distance(transform().position(), placedAt_) < kArrived) {
        stamp_ = transform().changeStamp();
        return false;
    }
    return true;
}

void NavMeshAgent::stop() {
    stopped_ = true;
    velocity_ = {};
    currentSpeed_ = 0;
}

void NavMeshAgent::resume() {
    stopped_ = false;
}

Vec3 NavMeshAgent::nextPosition() const {
    float lift =
        baseOffset - (navigation_ && navigation_->mesh() ? navigation_->mesh()->surfaceOffset() : 0.0f);
    return vec(corridor_->getPos()) + Vec3{0, lift, 0};
}

void NavMeshAgent::step(float dt) {
    bool meshChanged = meshVersion_ != navigation_->meshVersion();
    if (meshChanged || teleported()) relocate();
    if (!placed_ || !current() || dt <= 0) return;
    planAge_ += dt;
    if (!hasPath() || stopped_) {
        velocity_ = {};
        currentSpeed_ = 0;
        return;
    }
    Vec3 from = vec(corridor_->getPos());
    Vec3 to = advance(dt);
    velocity_ = (to - from) / dt;
    // The turn is worked out before the move, so that the two writes come without a read between them.
    std::optional<Quat> facing = updateRotation ? turned(velocity_, dt) : std::nullopt;
    transform().setPosition(to + Vec3{0, baseOffset - navigation_->mesh()->surfaceOffset(), 0});
    if (facing) transform().setRotation(*facing);
    stamp_ = transform().changeStamp();
    placedAt_ = transform().position();
}

// Moves along the corners of the path ahead and returns the new position on the mesh.
Vec3 NavMeshAgent::advance(float dt) {
    dtNavMeshQuery& query = navigation_->mesh()->query();
    Measured& m = *measured_;
    if (!m.cornersOf.holds(meshVersion_, *corridor_)) {
        dtPolyRef polys[kCorners];
        m.cornerCount = corridor_->findCorners(m.corners, m.flags, polys, kCorners, &query, filter_.get());
        m.cornersOf.keep(meshVersion_, *corridor_);
    }
    const float* corners = m.corners;
    const unsigned char* flags = m.flags;
    const int n = m.cornerCount;
    Vec3 pos = vec(corridor_->getPos());
    float ahead = 0;
    for (int i = 0; i < n; ++i)
        ahead += Vec3::distance(i == 0 ? pos : vec(&corners[(i - 1) * 3]), vec(&corners[i * 3]));
    bool endInSight = n == 0 || (flags[n - 1] & DT_STRAIGHTPATH_END);
    if (endInSight && ahead <= stoppingDistance + kArrived) {
        currentSpeed_ = 0;
        return pos;
    }
    float wanted = speed;
    if (endInSight && autoBraking)
        wanted = std::min(wanted, std::sqrt(2 * acceleration * (ahead - stoppingDistance)));
    currentSpeed_ = wanted > currentSpeed_ ? std::min(wanted, currentSpeed_ + acceleration * dt) : wanted;
    float travel = currentSpeed_ * dt;
    if (endInSight) travel = std::min(travel, ahead - stoppingDistance);

    Vec3 target = pos;
    for (int i = 0; i < n && travel > 0; ++i) {
        Vec3 corner = vec(&corners[i * 3]);
        float leg = Vec3::distance(target, corner);
        if (leg >= travel) {
            target += (corner - target) * (travel / leg);
            break;
        }
        target = corner;
        travel -= leg;
    }
    const float next[3] = {target.x, target.y, target.z};
    corridor_->movePosition(next, &query, filter_.get());
    Vec3 moved = vec(corridor_->getPos());
    float height = moved.y;
    if (dtStatusSucceed(query.getPolyHeight(corridor_->getFirstPoly(), corridor_->getPos(), &height)))
        moved.y = height;
    return moved;
}

void NavMeshAgent::nudge(Vec3 delta) {
    if (!placed_ || !current()) return;
    dtNavMeshQuery& query = navigation_->mesh()->query();
    Vec3 to = vec(corridor_->getPos()) + Vec3{delta.x, 0, delta.z};
    const float next[3] = {to.x, to.y, to.z};
    corridor_->movePosition(next, &query, filter_.get());
    Vec3 moved = vec(corridor_->getPos());
    transform().setPosition(moved + Vec3{0, baseOffset - navigation_->mesh()->surfaceOffset(), 0});
    stamp_ = transform().changeStamp();
    placedAt_ = transform().position();
}

std::optional<Quat> NavMeshAgent::turned(Vec3 direction, float dt) const {
    Vec3 flat{direction.x, 0, direction.z};
    if (flat.sqrLength() < 1e-6f) return std::nullopt;
    Quat wanted = Quat::lookRotation(flat);
    return Quat::rotateTowards(transform().rotation(), wanted, angularSpeed * dt);
}

}  // namespace rexo
