#pragma once
// A small seeded random source (splitmix64) whose sequence is the same on every platform and compiler, so
// that a level's plan never changes between builds.
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class LayoutRandom {
  public:
    explicit LayoutRandom(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    float range(float min, float max) { return min + (max - min) * value(); }
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return min + static_cast<int>(next() % static_cast<uint64_t>(maxExclusive - min));
    }
    bool chance(float p) { return value() < p; }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(range(0, int(i)))]);
    }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(range(0, static_cast<int>(v.size())))];
    }

  private:
    uint64_t state_;
};

}  // namespace game
