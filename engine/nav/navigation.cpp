/*
 * Steps the agents once a frame and manages the mesh they use. build() gets a mesh from the cache
 * or a fresh bake and installs it through setMesh, which raises a version number with each change
 * so that holders of old positions can notice. Cache files are named after a digest of geometry
 * and settings, so a change in either leads to another file.
 */
#include "engine/nav/navigation.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"

namespace rexo {
namespace {

// An FNV-1a style hash over the bits of each value. threads is left out because it affects only
// the speed of a bake. A new setting that alters the mesh must be added here, or build() would
// load a cached mesh made with another value.
uint64_t settingsDigest(const NavBakeSettings& s) {
    const float values[] = {s.cellSize,
                            s.cellHeight,
                            s.agentRadius,
                            s.agentHeight,
                            s.agentClimb,
                            s.maxSlope,
                            static_cast<float>(s.tileCells)};
    uint64_t h = 0xcbf29ce484222325ull;
    for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 0x100000001b3ull;
    }
    return h;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Navigation::Navigation(World&) {}
Navigation::~Navigation() = default;

void Navigation::afterUpdate(World& world) {
    auto start = std::chrono::steady_clock::now();
    float dt = world.clock().deltaTime();
    // Goes by index and reads the size anew each turn, so an agent added during a step does not
    // break the loop.
    for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->step(dt);
    // With no time passed, as in a pause, overlapping agents are not pushed either.
    if (dt > 0) separate();
    lastUpdateSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Navigation::beforeSceneChange(World&) {
    setMesh(nullptr);
}

void Navigation::setMesh(std::unique_ptr<NavMesh> mesh) {
    mesh_ = std::move(mesh);
    // Counts up for a null mesh too, so dropping the mesh is also noticed.
    ++meshVersion_;
}

std::filesystem::path Navigation::defaultCacheDir() {
    return paths::userDataDir() / "navmesh";
}

std::filesystem::path Navigation::cacheFile(const std::filesystem::path& dir, const NavGeometry& geometry,
                                            const NavBakeSettings& settings) {
    char name[48];
    std::snprintf(name, sizeof name, "%016llx.navmesh",
                  static_cast<unsigned long long>(geometry.digest() ^ settingsDigest(settings)));
    return dir / name;
}

bool Navigation::build(const NavGeometry& geometry, const NavBakeSettings& settings,
                       const std::filesystem::path& cacheDir) {
    auto start = std::chrono::steady_clock::now();
    std::filesystem::path file =
        cacheDir.empty() ? std::filesystem::path{} : cacheFile(cacheDir, geometry, settings);
    if (!file.empty() && std::filesystem::exists(file)) {
        std::string why;
        if (auto cached = NavMesh::load(file, &why)) {
            setMesh(std::move(cached));
            log::info("nav",
                      "loaded " + file.string() + " in " + std::to_string(millisecondsSince(start)) + " ms");
            return true;
        }
        // Not fatal: control falls through to the bake, whose save goes to the same path.
        log::warn("nav",
                  "the navigation cache " + file.string() + " is damaged (" + why + "); baking it again");
    }
    auto baked = NavMesh::bake(geometry, settings);
    if (!baked) {
        log::warn("nav", "nothing walkable to bake");
        // Drops the former mesh, which belongs to other geometry.
        setMesh(nullptr);
        return false;
    }
    log::info("nav", "baked " + std::to_string(baked->polygonCount()) + " polygons in " +
                         std::to_string(millisecondsSince(start)) + " ms");
    // Save before the move below empties baked. A failed save only costs another bake next time.
    if (!file.empty() && !baked->save(file)) log::warn("nav", "could not cache the mesh in " + file.string());
    setMesh(std::move(baked));
    return true;
}

bool Navigation::samplePosition(Vec3 position, float maxDistance, NavAreaMask mask, NavHit& hit) const {
    return mesh_ && mesh_->samplePosition(position, maxDistance, mask, hit);
}

void Navigation::addAgent(NavMeshAgent& a) {
    a.index_ = agents_.size();
    agents_.push_back(&a);
}

void Navigation::removeAgent(NavMeshAgent& a) {
    // Fills the gap with the last agent, so removal takes constant time but does not keep the
    // order. Removing A from A, B, C leaves C, B, with C's index now 0. The agent must be
    // registered.
    agents_[a.index_] = agents_.back();
    agents_[a.index_]->index_ = a.index_;
    agents_.pop_back();
}

}  // namespace rexo
