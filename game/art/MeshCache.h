#pragma once
// One GPU mesh per art piece: the first request builds it, later requests share it, so that every copy of a
// piece draws instanced and a scene reload builds nothing twice.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/mesh.h"

namespace game::art {

std::shared_ptr<rexo::Mesh> CachedMesh(const std::string& key, const std::function<rexo::MeshData()>& make);

}  // namespace game::art
