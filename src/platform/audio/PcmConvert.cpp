/*
 * Resamples a clip by walking it in fractional source frames, one step per output frame, blending
 * neighbouring samples linearly. A mono clip feeds both output sides.
 */
#include "platform/audio/PcmConvert.h"

#include <algorithm>
#include <cmath>

namespace bp {
namespace {

float Safe(float sample) {
  return std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
}

// Linear interpolation between neighbouring frames.
float SampleAt(const AudioClip& clip, double position, int channel) {
  const auto frame = static_cast<std::size_t>(position);
  const float a = Safe(clip.Sample(frame, channel));
  // The last frame has no neighbour to blend with.
  if (frame + 1 >= clip.Frames()) return a;
  const float b = Safe(clip.Sample(frame + 1, channel));
  const auto t = static_cast<float>(position - static_cast<double>(frame));
  return a + (b - a) * t;
}

}  // namespace

std::vector<float> ToStereoFloat(const AudioClip& clip, int deviceRate, float pitch) {
  // Written as a negated comparison so that a NaN pitch is rejected too.
  if (clip.Frames() == 0 || deviceRate <= 0 || !(pitch > 0.0f)) return {};
  const double step = clip.SampleRate() * static_cast<double>(pitch) / deviceRate;
  // Positions end at the last source frame: 101 frames at 22050 Hz for a 44100 Hz device give step
  // 0.5 and 100 / 0.5 + 1 = 201 frames.
  const auto frames = static_cast<std::size_t>(static_cast<double>(clip.Frames() - 1) / step) + 1;
  const int right = clip.Channels() > 1 ? 1 : 0;
  std::vector<float> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const double position = static_cast<double>(i) * step;
    out[2 * i] = SampleAt(clip, position, 0);
    out[2 * i + 1] = SampleAt(clip, position, right);
  }
  return out;
}

}  // namespace bp
