#pragma once
// Keeps the mix under full scale. The gain drops at once, in the sample that would pass the
// ceiling, and comes back over the release time: a shot over the music ducks the whole mix
// for a moment instead of clipping it.

#include <cstddef>

namespace bp {

class PeakLimiter {
 public:
  static constexpr float kCeiling = 0.9f;
  static constexpr float kReleaseSeconds = 0.12f;

  explicit PeakLimiter(int sampleRate);

  // Interleaved stereo floats, in place. A sample that is not a number becomes silence.
  void Process(float* stereo, std::size_t frames);
  float Gain() const { return gain_; }

 private:
  float recovery_;  // share of the way back to 1 per sample
  float gain_ = 1.0f;
};

// The left and right gains, 0 to 1, of a voice placed at `pan` (-1 left, 0 both, 1 right):
// the near side keeps its level, the far one fades.
struct PanGains {
  float left = 1.0f;
  float right = 1.0f;
};
PanGains GainsOfPan(float pan);

}  // namespace bp
