#pragma once
// The navigation of a World: the mesh its agents walk on and the agents themselves. Get it with
// world.subsystem<Navigation>(). Agents move after Update, every frame, by the scaled frame time, and are
// then kept apart (NavMeshAgent::radius, NavObstacle). A scene change drops the mesh; the next scene bakes or
// loads its own.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/nav/nav_mesh.h"

namespace rexo {

class NavMeshAgent;
class NavObstacle;
class World;

class Navigation : public Subsystem {
  public:
    explicit Navigation(World& world);
    ~Navigation() override;

    void afterUpdate(World& world) override;
    void beforeSceneChange(World& world) override;

    void setMesh(std::unique_ptr<NavMesh> mesh);
    NavMesh* mesh() const { return mesh_.get(); }
    // Changes whenever the mesh is replaced; agents place themselves again.
    uint64_t meshVersion() const { return meshVersion_; }

    // Bakes the geometry, or loads the bake of the same geometry and settings from cacheDir (an empty path
    // bakes without caching). A fresh bake is saved there. Returns whether a mesh is now in place.
    bool build(const NavGeometry& geometry, const NavBakeSettings& settings = {},
               const std::filesystem::path& cacheDir = defaultCacheDir());
    static std::filesystem::path defaultCacheDir();
    // The file a bake of this geometry and these settings is cached in.
    static std::filesystem::path cacheFile(const std::filesystem::path& dir, const NavGeometry& geometry,
                                           const NavBakeSettings& settings);

    // The nearest mesh point of the areas in mask within maxDistance; false when there is none (or no mesh).
    bool samplePosition(Vec3 position, float maxDistance, NavAreaMask mask, NavHit& hit) const;

    size_t agentCount() const { return agents_.size(); }
    // Seconds the last frame's moves and separation took (for benchmarks).
    double lastUpdateSeconds() const { return lastUpdateSeconds_; }

  private:
    friend class NavMeshAgent;
    friend class NavObstacle;
    void addAgent(NavMeshAgent& a);
    void removeAgent(NavMeshAgent& a);
    void addObstacle(NavObstacle& o);
    void removeObstacle(NavObstacle& o);
    // Pushes overlapping agents apart and out of obstacles (nav_separation.cpp).
    void separate();

    std::unique_ptr<NavMesh> mesh_;
    uint64_t meshVersion_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
    double lastUpdateSeconds_ = 0;
};

}  // namespace rexo
