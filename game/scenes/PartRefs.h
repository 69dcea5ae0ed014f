#pragma once
// The handles the parts structs of the builders hold.
#include "engine/core/object.h"

namespace rexo {
class AudioSource;
class Camera;
class GameObject;
class Image;
class LineRenderer;
class RawImage;
class ScrollBar;
class Text;
class Transform;
}  // namespace rexo

namespace game {

using ObjectRef = rexo::Ref<rexo::GameObject>;
using TextRef = rexo::Ref<rexo::Text>;
using ImageRef = rexo::Ref<rexo::Image>;

}  // namespace game
