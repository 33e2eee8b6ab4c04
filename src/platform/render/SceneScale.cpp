#include "platform/render/SceneScale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/AsciiCase.h"

namespace bp {
namespace {

// Frames this much of the budget or more missed the rate (a late frame costs a refresh).
constexpr double kMissed = 1.0;
// Below this much the scene can afford more pixels.
constexpr double kHeadroom = 0.7;
// What a scale chosen after a miss aims for: room for the next busy moment.
constexpr double kAim = 0.8;

}  // namespace

std::optional<SceneScaling> ParseSceneScaling(std::string_view name) {
  const std::string lower = LowerAscii(name);
  if (lower == "auto") return SceneScaling::Auto;
  if (lower == "full") return SceneScaling::Full;
  if (lower == "scaled") return SceneScaling::Scaled;
  return std::nullopt;
}

bool ScalesScene(SceneScaling asked, std::string_view environment, bool softwareRenderer) {
  SceneScaling way = asked;
  if (way == SceneScaling::Auto) way = ParseSceneScaling(environment).value_or(SceneScaling::Auto);
  if (way == SceneScaling::Auto) return softwareRenderer;
  return way == SceneScaling::Scaled;
}

PixelSize ScaledSize(PixelSize window, float scale) {
  const auto scaled = [scale](int pixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
  };
  return {scaled(window.width), scaled(window.height)};
}

SceneScaleController::SceneScaleController(bool scales, int refreshRate)
    : scales_(scales),
      budget_(1.0 / std::max(refreshRate, 1)),
      steps_(scales ? kStartSteps : kSteps) {}

void SceneScaleController::AddFrame(double workSeconds, double periodSeconds) {
  if (!scales_) return;
  work_ += workSeconds;
  elapsed_ += periodSeconds;
  ++frames_;
  // A sum of frame times carries rounding; a second is a second give or take a microsecond.
  if (elapsed_ < 1.0 - 1e-6) return;
  Choose(work_ / frames_);
  work_ = 0.0;
  elapsed_ = 0.0;
  frames_ = 0;
}

// Nearly all the cost is per pixel, so pixels trade against time one for one: a miss
// drops at once to the scale that fits, with room to spare; spare time climbs a step a
// second, since the part that does not scale makes the climb cost more than it seems.
void SceneScaleController::Choose(double meanWork) {
  const double load = meanWork / budget_;
  if (load >= kMissed) {
    const double fits = std::floor(steps_ * std::sqrt(kAim / load));
    steps_ = std::min(steps_ - 1, static_cast<int>(fits));
  } else if (load < kHeadroom) {
    ++steps_;
  }
  steps_ = std::clamp(steps_, kFloorSteps, kSteps);
}

}  // namespace bp
