#include "game/art/MeshCache.h"

#include <mutex>
#include <unordered_map>

namespace game::art {

std::shared_ptr<rexo::Mesh> CachedMesh(const std::string& key, const std::function<rexo::MeshData()>& make) {
    static std::mutex lock;
    static std::unordered_map<std::string, std::shared_ptr<rexo::Mesh>> meshes;
    std::lock_guard<std::mutex> guard(lock);
    auto it = meshes.find(key);
    if (it == meshes.end()) it = meshes.emplace(key, rexo::Mesh::create(make())).first;
    return it->second;
}

}  // namespace game::art
