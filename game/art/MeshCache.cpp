#include "game/art/MeshCache.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "engine/render/screen.h"
#include "game/art/Parallel.h"

namespace game::art {
namespace {

size_t bytesOf(const rexo::Mesh& mesh) {
    const rexo::MeshData& d = mesh.data();
    return d.positions.size() * sizeof(rexo::Vec3) + d.normals.size() * sizeof(rexo::Vec3) +
           d.colors.size() * sizeof(rexo::Color) + d.indices.size() * sizeof(uint32_t);
}

// The shared meshes by key. Every level asks for houses and vehicles of its own sizes, so past the budget
// the meshes nothing shows any more go, the longest unasked first; a later request builds them again.
class Cache {
  public:
    std::shared_ptr<rexo::Mesh> get(const std::string& key, const std::function<rexo::MeshData()>& make) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (auto it = entries_.find(key); it != entries_.end()) {
                it->second.lastUse = ++clock_;
                return it->second.mesh;
            }
        }
        std::shared_ptr<rexo::Mesh> made =
            rexo::Mesh::create(make());  // outside the lock: makers may recurse
        const size_t bytes = bytesOf(*made);
        if (rexo::Screen::hasGraphics()) made->weld();  // here, on the maker's thread, not at the first draw
        std::lock_guard<std::mutex> guard(lock_);
        auto [it, added] = entries_.emplace(key, Entry{made, bytes, 0});
        it->second.lastUse = ++clock_;
        if (added) bytes_ += it->second.bytes;
        // A mesh drawn once holds GL buffers, which only the thread of the GL context may free: meshes made
        // on helper threads leave the trimming to the next request of the main thread.
        if (!OnHelperThread()) trim();
        return it->second.mesh;
    }

    size_t bytes() {
        std::lock_guard<std::mutex> guard(lock_);
        return bytes_;
    }

  private:
    struct Entry {
        std::shared_ptr<rexo::Mesh> mesh;
        size_t bytes;
        uint64_t lastUse;
    };

    void trim() {
        if (bytes_ <= kMeshCacheBudget) return;
        std::vector<std::map<std::string, Entry>::iterator> idle;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.mesh.use_count() == 1) idle.push_back(it);
        std::sort(idle.begin(), idle.end(),
                  [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
        for (auto it : idle) {
            if (bytes_ <= kMeshCacheBudget) break;
            bytes_ -= it->second.bytes;
            entries_.erase(it);
        }
    }

    std::mutex lock_;
    std::map<std::string, Entry> entries_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

std::shared_ptr<rexo::Mesh> CachedMesh(const std::string& key, const std::function<rexo::MeshData()>& make) {
    return cache().get(key, make);
}

size_t CachedMeshBytes() {
    return cache().bytes();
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
