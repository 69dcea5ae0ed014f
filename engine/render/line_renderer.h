#pragma once
// A polyline of camera-facing strips through its points, of one width and colour, unlit (fog applies).
// Points are in world space, or in the object's local space when useWorldSpace is off.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/live_list.h"

namespace rexo {

class LineRenderer : public Component, public LiveListEntry {
  public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Added points start at the origin.
    void setPositionCount(int count) { points_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    // Out-of-range indices are ignored (position() reads the origin).
    void setPosition(int index, Vec3 p);
    Vec3 position(int index) const;
    void setPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return points_; }
    // The points in world space.
    std::vector<Vec3> worldPositions() const;

    float width() const { return width_; }
    void setWidth(float w) { width_ = std::max(w, 0.0f); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool on) { worldSpace_ = on; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Vec3> points_;
    float width_ = 0.5f;
    Color color_ = Color::white();
    bool worldSpace_ = true;
};

}  // namespace rexo
