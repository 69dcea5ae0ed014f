#include "game/art/MeshCache.h"

#include "game/art/Memo.h"

namespace game::art {

std::shared_ptr<rexo::Mesh> CachedMesh(const std::string& key, const std::function<rexo::MeshData()>& make) {
    static Memo<std::string, std::shared_ptr<rexo::Mesh>> meshes;
    return meshes.get(key, [&] { return rexo::Mesh::create(make()); });
}

}  // namespace game::art
