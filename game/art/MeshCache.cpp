#include "game/art/MeshCache.h"

#include "game/art/Memo.h"

namespace game::art {

std::shared_ptr<rexo::Mesh> CachedMesh(const std::string& key, const std::function<rexo::MeshData()>& make) {
    static Memo<std::string, std::shared_ptr<rexo::Mesh>> meshes;
    return meshes.get(key, [&] { return rexo::Mesh::create(make()); });
}

std::shared_ptr<rexo::Mesh> BuiltMesh(const std::string& key,
                                      const std::function<void(rexo::meshkit::Builder&)>& fill) {
    return CachedMesh(key, [&] {
        rexo::meshkit::Builder b;
        fill(b);
        return b.build();
    });
}

}  // namespace game::art
