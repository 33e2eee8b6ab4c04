#pragma once
// On a software renderer nearly all of a frame's cost is shading the scene's pixels, so
// there the 3D scene is drawn at a lower internal resolution, chosen once a second to hold
// the display's rate, and stretched to the window; the UI and its text are drawn over it
// at the window's own resolution. A GPU keeps the full resolution.

#include <optional>
#include <string_view>

#include "platform/render/Camera.h"

namespace bp {

enum class SceneScaling {
  Auto,    // scaled on a software renderer, full on a GPU
  Full,    // always the window's resolution
  Scaled,  // always chosen to hold the rate, even on a GPU
};

// The environment variable that forces one way ("full" or "scaled").
inline constexpr const char* kSceneScalingVariable = "BP_SCENE_SCALE";

// "auto", "full" or "scaled" (any case); nothing for anything else.
std::optional<SceneScaling> ParseSceneScaling(std::string_view name);
// Whether the scene scales: an asked way wins, then the environment's, then the renderer.
bool ScalesScene(SceneScaling asked, std::string_view environment, bool softwareRenderer);
// `window` scaled by `scale`, at least one pixel each way.
PixelSize ScaledSize(PixelSize window, float scale);

class SceneScaleController {
 public:
  // Scales move in twentieths, so that a jittery second does not remake the targets.
  static constexpr int kSteps = 20;
  // Never below half the window's height: lower, the scene turns to mush.
  static constexpr int kFloorSteps = kSteps / 2;
  // A scaling run starts between floor and full, and settles within a few seconds.
  static constexpr int kStartSteps = 15;

  SceneScaleController(bool scales, int refreshRate);

  bool Scales() const { return scales_; }
  // The scene's share of the window's width and height.
  float Scale() const { return static_cast<float>(steps_) / kSteps; }
  // One frame: what it cost to draw and present (without the wait for the display) and
  // the time since the last one. Each second of frames settles the next scale.
  void AddFrame(double workSeconds, double periodSeconds);

 private:
  void Choose(double meanWork);

  bool scales_;
  double budget_;
  int steps_;
  double work_ = 0.0;
  double elapsed_ = 0.0;
  int frames_ = 0;
};

}  // namespace bp
