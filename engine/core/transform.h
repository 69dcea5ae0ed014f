#pragma once
// Position, rotation and scale in a parent hierarchy with ordered children. World poses are cached and
// recomputed when the transform or an ancestor changes.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/mat4.h"

namespace rexo {

enum class Space { World, Self };

class Transform final : public Component {
  public:
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    void setPositionAndRotation(Vec3 p, Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    // Product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void setForward(Vec3 f) { setRotation(Quat::lookRotation(f)); }

    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(Vec3 euler, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    Vec3 transformPoint(Vec3 p) const { return localToWorld().transformPoint(p); }
    Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocal().transformPoint(p); }
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
    Vec3 transformVector(Vec3 v) const { return localToWorld().transformDirection(v); }
    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose by default; otherwise keeps the local values.
    void setParent(Transform* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const { return i >= 0 && i < childCount() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path "a/b/c" of names.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(childCount() + 1000000); }
    void setAsFirstSibling() { setSiblingIndex(0); }

    // Counts changes of the world pose (own or inherited); lets other systems notice moves cheaply.
    uint64_t changeStamp() const {
        if (fresh_) observe();
        return stamp_;
    }
    // The newest stamp of any transform: unchanged while nothing anywhere moved.
    static uint64_t latestStamp() { return nextStamp_; }
    // From now on a change of the world pose puts this transform on its world's move log (see move_log.h);
    // it is logged at once, so that the watcher's next visit sees it.
    void watchMoves();

  private:
    friend class GameObject;
    friend class MoveLog;
    void markDirty();
    void logMove();
    // Something read this transform's state: marking it or an ancestor must reach it again.
    void observe() const;
    void refresh() const;
    void detach();

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable bool dirty_ = true;
    // This transform and all below it were marked dirty and nothing has read their pose, stamp or move-log
    // entry since: marking them again would change nothing anyone can see, so it stops here.
    mutable bool fresh_ = false;
    bool watched_ = false, logged_ = false;
    uint64_t stamp_ = 1;
    mutable uint64_t cachedStamp_ = 0;
    static uint64_t nextStamp_;
};

}  // namespace rexo
