#pragma once
// How the scene's edges are smoothed. A GPU multisamples for almost nothing; a software
// renderer pays for every sample in every pixel, so there a cheap edge filter in the post
// pass smooths the picture instead.

#include <optional>
#include <string_view>

namespace bp {

enum class Antialiasing {
  Auto,         // multisampling on a GPU, the edge filter on a software renderer
  Multisample,  // the scene drawn with several samples a pixel
  EdgeFilter,   // one sample a pixel, edges blended by their contrast in the post pass
};

// The environment variable that forces one way, for trying both on one machine.
inline constexpr const char* kAntialiasingVariable = "BP_ANTIALIASING";

// "msaa" or "fxaa" (any case); nothing for anything else.
std::optional<Antialiasing> ParseAntialiasing(std::string_view name);
// Whether GL_RENDERER names one of Mesa's CPU rasterisers.
bool IsSoftwareRenderer(std::string_view glRenderer);
// What to draw with: an override from the environment wins over the asked way, and Auto
// follows the renderer.
Antialiasing ChooseAntialiasing(Antialiasing asked, std::string_view glRenderer,
                                std::string_view override);

}  // namespace bp
