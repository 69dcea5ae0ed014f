// One frame with 10,000 active behaviours (empty Update) and 1,000 pending timed calls; one store write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/store/sqlite_store.h"

namespace {

struct Idle : rexo::Behaviour {
    // Gives the empty body a visible use of the object, so the compiler cannot discard it.
    void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameWithBehavioursAndTimedCalls(benchmark::State& state) {
    rexo::World world;
    Idle* first = nullptr;
    for (int i = 0; i < 10000; ++i) {
        Idle& b = world.createObject("b").addComponent<Idle>();
        if (!first) first = &b;
    }
    // Due a million seconds ahead, so no call fires while frames are measured and the queue keeps
    // its length. The names differ, so each call has its own.
    for (int i = 0; i < 1000; ++i) first->invoke("call" + std::to_string(i), 1e6f + i, [] {});
    // Runs one frame untimed, which keeps first-frame work out of the measurement.
    world.frame(1.0f / 60);
    for (auto _ : state) world.frame(1.0f / 60);
    state.counters["behaviours"] = 10000;
    state.counters["timed_calls"] = static_cast<double>(world.timedCalls().size());
}
BENCHMARK(BM_FrameWithBehavioursAndTimedCalls)->Unit(benchmark::kMicrosecond);

void BM_StoreWrite(benchmark::State& state) {
    // The process id keeps simultaneous runs in separate folders.
    auto dir = std::filesystem::temp_directory_path() / ("rexo_bench_store_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block destroys the store before its folder is removed.
        rexo::SqliteStore store(dir / "p.db");
        int i = 0;
        for (auto _ : state) store.setInt("coins", ++i);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
