#pragma once
// A coloured rectangle, optionally showing a sprite (stretched, or nine-sliced so rounded corners keep their
// size), optionally filled only in part: horizontally, vertically or radially by fillAmount 0..1.
#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace rexo {

enum class ImageType { Simple, Sliced };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where a radial fill starts; it sweeps clockwise unless `clockwise` is false.
enum class RadialOrigin { Bottom, Right, Top, Left };

class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Canvas units per sprite pixel of the slice borders.
    float borderScale = 1;
    // Simple images: keep the sprite's aspect, centred in the rectangle.
    bool preserveAspect = false;

    FillMethod fillMethod = FillMethod::None;
    // Horizontal fills grow from the left (from the right when set), vertical ones from the bottom (top).
    bool fillFromEnd = false;
    RadialOrigin radialOrigin = RadialOrigin::Top;
    bool clockwise = true;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = mathf::clamp01(f); }

    void populate(UiMesh& mesh, const Rect& rect) override;

  private:
    void addQuads(UiMesh& mesh, const Rect& rect, const Rect& clip);
    void addRadial(UiMesh& mesh, const Rect& rect);
    Rect fitted(const Rect& rect) const;
    float fillAmount_ = 1;
};

// The quads of a sprite (or a plain rectangle) in r, cut to clip, nine-sliced when asked and the sprite has
// borders.
void addSpriteQuads(UiMesh& mesh, const Sprite* sprite, bool sliced, float borderScale, const Rect& r,
                    const Rect& clip, Color color);

}  // namespace rexo
