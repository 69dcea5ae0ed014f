#pragma once
// A scroll bar with a value 0..1: its handle (a child element) covers `handleSize` of the track and sits at
// `value` along it. Dragging the handle or pressing the track moves the value.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace rexo {

class ScrollBar final : public Component, public PointerHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };

    Direction direction = Direction::LeftToRight;
    Ref<UiRect> handle;
    bool interactable = true;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    float handleSize() const { return size_; }
    void setHandleSize(float s);

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

  protected:
    void Awake() override { placeHandle(); }

  private:
    void placeHandle();
    // The value that puts the handle's centre at a canvas point.
    float valueAt(Vec2 world) const;
    float value_ = 0, size_ = 0.2f;
    float grabOffset_ = 0;
};

}  // namespace rexo
