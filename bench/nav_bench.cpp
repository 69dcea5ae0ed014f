// Baking the navigation mesh of a 600 x 600 unit city: a 10 x 10 grid of blocks (46 units, 3-unit sidewalk
// ring, four houses or a park inside) between 14-unit roads; and loading that bake from the cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/nav/nav_mesh.h"
#include "engine/platform/log.h"

namespace {

using namespace rexo;

// These area numbers are the last argument of addRect and tell the surfaces apart; houses carry
// kNavNotWalkable instead.
constexpr int kRoad = 2, kSidewalk = 1, kPark = 3, kYard = 4;
constexpr float kPitch = 60, kStreet = 14, kCurb = 3;

NavGeometry city() {
    NavGeometry g;
    const float size = 10 * kPitch;
    for (int k = 0; k < 10; ++k) {
        g.addRect(k * kPitch, 0, k * kPitch + kStreet, size, 0, kRoad);
        g.addRect(k * kPitch + kStreet, k * kPitch, size, k * kPitch + kStreet, 0, kRoad);
    }
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            // A block fills what the roads leave of its 60-unit cell. For i = 1, x runs from 74 to
            // 120, which is 46 units.
            float x0 = i * kPitch + kStreet, z0 = j * kPitch + kStreet, x1 = (i + 1) * kPitch,
                  z1 = (j + 1) * kPitch;
            g.addRect(x0, z0, x1, z0 + kCurb, 0, kSidewalk);
            g.addRect(x0, z1 - kCurb, x1, z1, 0, kSidewalk);
            // The first two strips span the full width, so these two stop one curb short at both
            // ends and the corners are not laid twice.
            g.addRect(x0, z0 + kCurb, x0 + kCurb, z1 - kCurb, 0, kSidewalk);
            g.addRect(x1 - kCurb, z0 + kCurb, x1, z1 - kCurb, 0, kSidewalk);
            // As i * 10 is a multiple of 5, this holds for j = 0 and j = 5: 20 parks, and 80 yards
            // with 320 houses.
            bool park = (i * 10 + j) % 5 == 0;
            g.addRect(x0 + kCurb, z0 + kCurb, x1 - kCurb, z1 - kCurb, 0, park ? kPark : kYard);
            if (park) continue;
            for (int h = 0; h < 4; ++h) {
                // The inside is 40 units square and each house is centred in one quarter, 10 or 30
                // units from its edge. Half the height of 12 puts the base at 0.
                Vec3 centre{x0 + kCurb + 10 + (h % 2) * 20, 6, z0 + kCurb + 10 + (h / 2) * 20};
                // The turns are 0, 10, 20 and 30 degrees. Even at 30 a house reaches about 9.6
                // units from its centre, so it stays inside its 20-unit quarter.
                g.addBox(centre, {14, 12, 14}, Quat::euler(0, 10.0f * h, 0), kNavNotWalkable);
            }
        }
    return g;
}

void bake(benchmark::State& state, int threads) {
    log::setEnabled(false);
    NavGeometry g = city();
    NavBakeSettings settings;
    settings.threads = threads;
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = NavMesh::bake(g, settings);
        // The mesh is gone at the end of each iteration, so its count is taken here and the last
        // bake's is reported.
        polygons = mesh->polygonCount();
    }
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = g.triangleCount();
}

void BM_BakeCity(benchmark::State& state) {
    bake(state, 0);
}
BENCHMARK(BM_BakeCity)->Unit(benchmark::kMillisecond);

void BM_BakeCityOneThread(benchmark::State& state) {
    bake(state, 1);
}
BENCHMARK(BM_BakeCityOneThread)->Unit(benchmark::kMillisecond);

void BM_LoadCachedCity(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() /
                ("rexo_nav_bench_" + std::to_string(::getpid()) + ".navmesh");
    // Baking and saving happen once, ahead of the loop, so that only the load is timed.
    NavMesh::bake(city())->save(file);
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::load(file));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadCachedCity)->Unit(benchmark::kMillisecond);

}  // namespace
