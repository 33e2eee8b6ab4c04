#pragma once
// Clips into the device's format: interleaved stereo floats at the device rate, with the
// pitch applied by resampling (a higher pitch plays faster and shorter). Samples outside
// [-1, 1] are clipped and anything that is not a number becomes silence, so no clip can
// hurt the speakers.

#include <vector>

#include "platform/audio/AudioClip.h"

namespace bp {

std::vector<float> ToStereoFloat(const AudioClip& clip, int deviceRate, float pitch);

}  // namespace bp
