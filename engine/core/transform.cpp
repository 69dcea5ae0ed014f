/*
 * Keeps local values as the source of truth and derives world poses from them on demand. Setters
 * end in markDirty, which flags the subtree and logs watched transforms; a later read goes through
 * refresh, which recomputes the pose from the parent's. The fresh flag joins the two: it lets
 * repeated marking stop early, and each read or take of the log must clear it through observe, or
 * later moves would not reach the transforms below.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace rexo {

uint64_t Transform::nextStamp_ = 1;

void Transform::markDirty() {
    dirty_ = true;
    // Stamped even when the marking stops below, so latestStamp changes with every call.
    stamp_ = ++nextStamp_;
    if (fresh_) return;
    fresh_ = true;
    if (watched_) logMove();
    for (Transform* c : children_) c->markDirty();
}

void Transform::observe() const {
    // Fresh ancestors stay fresh only while everything below them is: clear the chain up to the first that
    // is not.
    for (const Transform* t = this; t && t->fresh_; t = t->parent_) t->fresh_ = false;
}

void Transform::watchMoves() {
    watched_ = true;
    logMove();
}

void Transform::logMove() {
    if (logged_) return;
    logged_ = true;
    gameObject().world().moveLog().moved_.emplace_back(this);
}

std::vector<Ref<Transform>> MoveLog::take() {
    std::vector<Ref<Transform>> moved;
    moved.swap(moved_);
    for (const Ref<Transform>& r : moved)
        if (Transform* t = r.get()) {
            // Both resets are needed: one allows a new log entry, the other lets the next marking
            // get past the fresh check.
            t->logged_ = false;
            t->observe();
        }
    return moved;
}

void Transform::refresh() const {
    // Marking reaches the whole subtree, so a transform that is not dirty has no dirty ancestor
    // and its cache holds.
    if (!dirty_) return;
    observe();
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    if (parent_) {
        world_ = parent_->localToWorld() * local;
        // Built from rotations, not taken out of the matrix, so scale cannot distort it;
        // normalizing stops rounding errors from growing down the hierarchy.
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Mat4& Transform::localToWorld() const {
    refresh();
    return world_;
}

Vec3 Transform::position() const {
    const Mat4& m = localToWorld();
    return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(Quat q) {
    // Undoes the parent's world rotation first, so that refresh, multiplying it back in, arrives
    // at q.
    setLocalRotation(parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized());
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vec3::scale(s, p->localScale_);
    return s;
}

void Transform::translate(Vec3 d, Space space) {
    // In Self space the delta is turned by the world rotation but not scaled, so its length is in
    // world units.
    setPosition(position() + (space == Space::Self ? transformDirection(d) : d));
}

void Transform::rotate(Vec3 euler, Space space) {
    Quat q = Quat::euler(euler);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        setLocalRotation((localRotation_ * q).normalized());
    else
        setRotation((q * rotation()).normalized());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    Quat q = Quat::angleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation((localRotation_ * q).normalized());
    else
        setRotation((q * rotation()).normalized());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (d.sqrLength() > 1e-12f) setRotation(Quat::lookRotation(d, up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so it counts as its own child; setParent relies on that to
    // refuse self-parenting.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Marks nothing dirty: the caller must do so if the transform lives on.
void Transform::detach() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    // Read before detaching, while the old parent still counts. Reading also clears the fresh
    // flag, so the marking below reaches the children.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    detach();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (keepWorldPose) {
        Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
        // World scale 4 under a parent of scale 2 becomes local scale 2; under a parent of scale 0
        // it stays 4.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        markDirty();
        // Needs the new parent in place, since the local values are worked out against it.
        setPosition(pos);
        setRotation(rot);
    } else {
        markDirty();
    }
    gameObject().world().onHierarchyChanged(gameObject());
}

Transform* Transform::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // When siblings share a name, a failed search below one moves on to the next.
        if (Transform* r = c->find(path.substr(slash + 1))) return r;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == this) return static_cast<int>(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // Clamped after the removal: with children A, B, C, moving A to 1 gives B, A, C, and any index
    // above 2 puts it last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

}  // namespace rexo
