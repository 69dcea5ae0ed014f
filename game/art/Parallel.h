#pragma once
// Runs a loop's iterations on a few threads at once, the calling thread among them; for making art pieces
// that do not depend on each other (the makers and the mesh cache are safe to call concurrently).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace game::art {

inline constexpr unsigned kArtThreads = 8;

namespace detail {
inline thread_local bool tHelper = false;
}
// True on the helper threads of ForEachInParallel and on threads marked so (they must not free GL resources).
inline bool OnHelperThread() {
    return detail::tHelper;
}
// Marks the calling thread, a worker that makes art, as a helper.
inline void MarkHelperThread() {
    detail::tHelper = true;
}

template <class Fn>
void ForEachInParallel(size_t count, Fn&& fn) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) fn(i);
    };
    unsigned helpers = std::min<unsigned>(kArtThreads, std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < helpers && t + 1 < count; ++t)
        threads.emplace_back([&] {
            MarkHelperThread();
            work();
        });
    work();
}

}  // namespace game::art
