/*
 * Scales the finished mix by one gain shared by both sides, which keeps the stereo balance, and
 * turns a pan position into a pair of gains.
 */
#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace bp {

PeakLimiter::PeakLimiter(int sampleRate)
    : recovery_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void PeakLimiter::Process(float* stereo, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    if (!std::isfinite(left)) left = 0.0f;
    if (!std::isfinite(right)) right = 0.0f;
    const float peak = std::max(std::abs(left), std::abs(right));
    gain_ += (1.0f - gain_) * recovery_;
    // With the gain at 1, a peak of 1.8 drops it to 0.5 and leaves at 0.9.
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    left *= gain_;
    right *= gain_;
  }
}

PanGains GainsOfPan(float pan) {
  const float at = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
  return {std::min(1.0f, 1.0f - at), std::min(1.0f, 1.0f + at)};
}

}  // namespace bp
