#pragma once
// One GPU mesh per art piece: the first request builds it, later requests share it, so that every copy of a
// piece draws instanced and a scene reload builds nothing twice. Meshes no scene shows are kept up to
// kMeshCacheBudget bytes, so playing level after level does not pile up every level's own pieces.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"

namespace game::art {

constexpr size_t kMeshCacheBudget = 24u << 20;

std::shared_ptr<rexo::Mesh> CachedMesh(const std::string& key, const std::function<rexo::MeshData()>& make);
// Bytes of vertex and index data the cache holds (shown or kept).
size_t CachedMeshBytes();
// The same for a mesh put together part by part: fill adds the parts to an empty builder.
std::shared_ptr<rexo::Mesh> BuiltMesh(const std::string& key,
                                      const std::function<void(rexo::meshkit::Builder&)>& fill);

}  // namespace game::art
