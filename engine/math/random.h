#pragma once
// Seedable random numbers. Headless runs seed it so that runs repeat.
#include <cstdint>
#include <random>

namespace rexo {

class Random {
  public:
    static void seed(uint32_t s) { engine().seed(s); }
    // Uniform in [min, max].
    static float range(float min, float max) {
        return std::uniform_real_distribution<float>(min, max)(engine());
    }
    // Uniform integer in [min, max) like a count-based pick; returns min when the range is empty.
    static int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine());
    }
    static float value() { return range(0.0f, 1.0f); }

  private:
    static std::mt19937& engine() {
        static std::mt19937 e{12345u};
        return e;
    }
};

}  // namespace rexo
