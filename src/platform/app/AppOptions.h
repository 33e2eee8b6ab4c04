#pragma once
// How the game runs; src/game/main.cpp fills this from its command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/SceneScale.h"

namespace bp {

struct AppOptions {
  // No window, no GL unless a screenshot asks for an offscreen context.
  bool headless = false;
  bool fullscreen = false;
  // Window size in screen units (before high-DPI scaling); also the headless frame size.
  int windowWidth = 540;
  int windowHeight = 1170;
  // Windowed: whether the 3D scene is drawn smaller and stretched to hold the display's rate.
  SceneScaling sceneScaling = SceneScaling::Auto;
  // Windowed: the game waits while its window is not focused (a player switched away).
  bool pauseWhenUnfocused = true;
  // Frames to run; 0 runs until quit.
  int frames = 0;
  // Written after the last of `frames` frames (after the first when frames is 0), then quits.
  std::string screenshotPath;
  // With a screenshot path: also saves every n-th frame beside it as <stem>-<frame>.png.
  int screenshotEvery = 0;
  // Game seconds per headless frame.
  double frameTime = 1.0 / 60.0;
  // Where compiled shaders are kept between runs; empty: they are compiled every time.
  std::filesystem::path shaderCache;
  // Seeds the one random source; none leaves it unseeded.
  std::optional<std::uint64_t> seed;
};

}  // namespace bp
