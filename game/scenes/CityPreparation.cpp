#include "game/scenes/CityPreparation.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/core/subsystem.h"
#include "engine/core/world.h"
#include "engine/platform/memory.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/screen.h"
#include "engine/ui/sprites.h"
#include "game/art/Animals.h"
#include "game/art/Army.h"
#include "game/art/Buildings.h"
#include "game/art/MapIconSprites.h"
#include "game/art/Parallel.h"
#include "game/art/People.h"
#include "game/art/Props.h"
#include "game/art/Vehicles.h"
#include "game/data/LevelTable.h"
#include "game/scenes/CityGround.h"

namespace game {
namespace {

constexpr float kGroundTile = 64;  // metres a side of a ground tile

using Job = std::function<void()>;

// Each model once, whatever number of copies the city holds.
template <class Placements, class Make>
void eachModel(const Placements& placements, std::vector<Job>& jobs, Make make) {
    std::set<std::pair<int, int>> made;
    for (const auto& p : placements)
        if (made.emplace(static_cast<int>(p.kind), p.variant).second) jobs.push_back([p, make] { make(p); });
}

// The making of every model the city shows, one job each. The dead animals' meshes live in the mesh cache,
// which may let go of meshes nothing holds: the prepared city holds them until its build.
std::vector<Job> modelJobs(const CityLayout& c, std::vector<std::shared_ptr<rexo::Mesh>>& deadAnimals) {
    std::vector<Job> jobs;
    std::set<AnimalKind> animals;
    for (const AnimalPlacement& a : c.animals) animals.insert(a.kind);
    deadAnimals.resize(animals.size());
    size_t k = 0;
    for (AnimalKind kind : animals)
        jobs.push_back([kind, &dead = deadAnimals[k++]] {
            art::DinoRig(*art::AnimalLookOf(kind).plan);
            dead = art::DeadAnimalMesh(kind);
        });
    eachModel(c.opponents, jobs, [](const OpponentPlacement& o) { art::UnitModelOf(o.kind, o.variant); });
    eachModel(c.vehicles, jobs, [](const VehiclePlacement& v) { art::VehicleModelOf(v.kind, v.variant); });
    eachModel(c.props, jobs, [](const PropPlacement& p) { art::PropModelOf(p.kind, p.variant); });
    std::set<int> people;
    for (const PersonPlacement& p : c.people) people.insert(p.variant);
    for (const PeopleSpawner& s : c.spawners)
        for (size_t slot = 0; slot < s.slots.size(); ++slot) people.insert(static_cast<int>(slot));
    for (int variant : people) jobs.push_back([variant] { art::PersonRig(variant); });
    return jobs;
}

// The interface's pictures not painted yet (the level's controls and icons, its map markers): the level's
// interface is built before its city.
std::vector<Job> pictureJobs() {
    std::vector<Job> jobs;
    for (std::string& name : rexo::Sprites::unmade()) jobs.push_back([name] { rexo::Sprites::get(name); });
    jobs.push_back([] {
        art::MapIconSprite(art::Silhouette::Soldier);
        art::RadarArrowSprite();
    });
    return jobs;
}

using Clock = std::chrono::steady_clock;

// The one preparation of a world that may be running: for one level, taken by that level's build; and the
// meshes it finished that are still to be uploaded. The world's end waits for a preparation still running.
class Preparations : public rexo::Subsystem {
  public:
    explicit Preparations(rexo::World&) {}
    ~Preparations() override {
        std::future<PreparedCity> running;
        {
            std::lock_guard<std::mutex> guard(lock_);
            running = std::move(city_);
        }
        if (running.valid()) running.wait();
    }

    void start(int level) {
        // A preparation of another level still running is waited for here, after the lock is released (it
        // queues its meshes under the lock).
        std::future<PreparedCity> previous;
        std::lock_guard<std::mutex> guard(lock_);
        if (city_.valid() && level_ == level) return;
        previous = std::move(city_);
        level_ = level;
        toUpload_.clear();
        city_ = std::async(std::launch::async, [this, level] {
            art::MarkHelperThread();  // GL objects are the main thread's to free
            return MakePreparedCity(GenerateCity(LevelTable::Get().level(level)),
                                    [this](const std::shared_ptr<rexo::Mesh>& mesh) { queueUpload(mesh); });
        });
    }

    // The level's preparation, moved out; invalid when none runs for that level.
    std::future<PreparedCity> take(int level) {
        std::lock_guard<std::mutex> guard(lock_);
        if (city_.valid() && level_ == level) return std::move(city_);
        return {};
    }

    // Uploads queued meshes until the deadline; false once none is queued.
    bool uploadQueued(Clock::time_point deadline) {
        if (!rexo::Screen::hasGraphics()) return false;
        while (Clock::now() < deadline) {
            std::shared_ptr<rexo::Mesh> mesh;
            {
                std::lock_guard<std::mutex> guard(lock_);
                if (toUpload_.empty()) return false;
                mesh = std::move(toUpload_.back());
                toUpload_.pop_back();
            }
            mesh->uploadNow();
        }
        return true;
    }

  private:
    void queueUpload(const std::shared_ptr<rexo::Mesh>& mesh) {
        std::lock_guard<std::mutex> guard(lock_);
        toUpload_.push_back(mesh);
    }

    std::mutex lock_;
    int level_ = 0;
    std::future<PreparedCity> city_;
    std::vector<std::shared_ptr<rexo::Mesh>> toUpload_;
};

}  // namespace

rexo::Vec3 HouseSize(const Building& h) {
    bool turned = std::abs(std::remainder(h.yaw, 180.0f)) > 45;
    return {turned ? h.footprint.depth() : h.footprint.width(), h.height,
            turned ? h.footprint.width() : h.footprint.depth()};
}

PreparedCity MakePreparedCity(CityLayout layout, const MadeMesh& made) {
    PreparedCity p;
    p.layout = std::move(layout);
    const CityLayout& c = p.layout;
    auto welded = [&](rexo::MeshData data) {
        std::shared_ptr<rexo::Mesh> mesh = rexo::Mesh::create(std::move(data));
        mesh->weld();
        if (made) made(mesh);
        return mesh;
    };
    // Every piece is a job of its own on the art threads; the pictures, the ground, the water and the models
    // go first, so that the houses, most of the work, fill the threads up to the end.
    std::vector<Job> jobs = pictureJobs();
    jobs.push_back([&] {
        for (rexo::MeshData& tile : rexo::meshkit::tiles(CityGroundMesh(c), kGroundTile))
            p.groundTiles.push_back(welded(std::move(tile)));
    });
    jobs.push_back([&] { p.water = welded(CityWaterMesh(c)); });
    for (Job& job : modelJobs(c, p.deadAnimals)) jobs.push_back(std::move(job));
    p.houses.resize(c.buildings.size());
    for (size_t i = 0; i < c.buildings.size(); ++i)
        jobs.push_back([&, i] {
            const Building& h = c.buildings[i];
            p.houses[i] = art::HouseMesh(h.style, HouseSize(h), h.variant);
            if (made) made(p.houses[i]);
        });
    art::ForEachInParallel(jobs.size(), [&](size_t i) { jobs[i](); });
    return p;
}

void PrepareCity(rexo::World& world, int level) {
    world.subsystem<Preparations>().start(level);
}

void UploadPreparedMeshes(rexo::World& world, double milliseconds) {
    world.subsystem<Preparations>().uploadQueued(
        Clock::now() +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(milliseconds)));
}

PreparedCity TakePreparedCity(rexo::World& world, int level) {
    Preparations& preparations = world.subsystem<Preparations>();
    std::future<PreparedCity> city = preparations.take(level);
    if (!city.valid()) return MakePreparedCity(GenerateCity(LevelTable::Get().level(level)));
    constexpr auto kPoll = std::chrono::microseconds(500);
    while (city.wait_for(preparations.uploadQueued(Clock::now() + kPoll)
                             ? std::chrono::microseconds(0)
                             : kPoll) != std::future_status::ready) {
    }
    PreparedCity prepared = city.get();
    // The helper threads' heaps now hold only the preparation's scratch and the welded copies that the
    // uploads freed: upload the rest and give those pages back before the build and the first frame grow
    // the main thread's heap.
    preparations.uploadQueued(Clock::time_point::max());
    rexo::returnFreedHeap();
    return prepared;
}

}  // namespace game
