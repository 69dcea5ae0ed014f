#pragma once
// The flat city as meshes: grass, roads with lane dashes and zebra crossings, raised sidewalks, parks with
// paths, yards, the paved square and the quay (one mesh), and the harbour's water (another).
#include "engine/render/mesh_kit.h"
#include "game/city/CityLayout.h"

namespace game {

rexo::MeshData CityGroundMesh(const CityLayout& city);
rexo::MeshData CityWaterMesh(const CityLayout& city);

}  // namespace game
