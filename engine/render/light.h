#pragma once
// The scene's directional light: shines along its transform's +z. The renderer uses the first live light;
// without one it uses the direction and colour of RenderSettings.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/live_list.h"

namespace rexo {

class Light : public Component, public LiveListEntry {
  public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float i) { intensity_ = std::max(i, 0.0f); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Color color_ = Color::rgb8(255, 244, 225);
    float intensity_ = 1;
};

}  // namespace rexo
