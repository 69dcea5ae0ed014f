#pragma once
// A level's city made ahead of its build: started when the level is chosen (before the loading screen), a
// worker plans the city and makes its ground and its house meshes (on several threads) and the models of its
// props, vehicles, people, animals and army. The city's build takes what was prepared, waiting for work still
// running; a build for a level nobody prepared makes everything itself.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vec.h"
#include "game/city/CityLayout.h"

namespace rexo {
class Mesh;
class World;
}  // namespace rexo

namespace game {

struct PreparedCity {
    CityLayout layout;
    std::vector<std::shared_ptr<rexo::Mesh>> houses;       // by building
    std::vector<std::shared_ptr<rexo::Mesh>> groundTiles;  // so that a camera draws only the ground it sees
    std::shared_ptr<rexo::Mesh> water;
    std::vector<std::shared_ptr<rexo::Mesh>> deadAnimals;  // held for the build: the mesh cache may drop them
};

// Starts preparing the level's city on a worker thread; nothing when that level is being prepared already.
// The preparation belongs to the world: a world that ends waits for it, so that no worker outlives the art it
// makes from.
void PrepareCity(rexo::World& world, int level);
// Uploads meshes the preparation has made so far, for about the given time, on the thread of the GL context
// (each frame of the loading screen; nothing without graphics).
void UploadPreparedMeshes(rexo::World& world, double milliseconds);
// The level's prepared city, or one prepared here and now when none was started for it. Waiting for the
// preparation, the calling thread uploads the meshes it finishes meanwhile.
PreparedCity TakePreparedCity(rexo::World& world, int level);
// Everything of the city made ahead of its objects; made() is told of each finished mesh (on the thread
// that made it).
using MadeMesh = std::function<void(const std::shared_ptr<rexo::Mesh>&)>;
PreparedCity MakePreparedCity(CityLayout layout, const MadeMesh& made = {});

// A house's size along its own axes (its footprint turned with it).
rexo::Vec3 HouseSize(const Building& h);

}  // namespace game
