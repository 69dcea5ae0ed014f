#pragma once
// A sound in memory: mono float samples at the mixer's rate.
#include <memory>
#include <string>
#include <vector>

namespace rexo {

inline constexpr int kSampleRate = 44100;

struct AudioClip {
    std::string name;
    std::vector<float> samples;

    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rexo
