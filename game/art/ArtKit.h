#pragma once
// What the art pieces are made with: the palette, the mesh kit with its builder, rotations, the shapes the
// kit lacks, and cached meshes. An art file opens it with `using namespace kit;`.
#include "engine/math/quat.h"
#include "engine/render/mesh_kit.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game::art::kit {

using namespace palette;
using rexo::Quat;
using rexo::Vec2;
using rexo::meshkit::Builder;
namespace mk = rexo::meshkit;

}  // namespace game::art::kit
