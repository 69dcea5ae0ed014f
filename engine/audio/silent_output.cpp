/*
 * Advances the mixer by elapsed time without producing sound, carrying the fraction of a sample
 * over in pending_.
 */
#include <cmath>

#include "engine/audio/audio_output.h"

namespace rexo {

void SilentOutput::update(float realDt) {
    pending_ += double(realDt) * kSampleRate;
    double whole = std::floor(pending_);
    pending_ -= whole;
    if (whole > 0) mixer_.skip(static_cast<size_t>(whole));
}

}  // namespace rexo
