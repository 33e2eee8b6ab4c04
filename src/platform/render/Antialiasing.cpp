/*
 * Chooses how edges are smoothed from a forced name, the caller's wish and the renderer's name, in
 * that order. Names are lowered before they are compared.
 */
#include "platform/render/Antialiasing.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/engine/AsciiCase.h"

namespace bp {

std::optional<Antialiasing> ParseAntialiasing(std::string_view name) {
  const std::string lower = LowerAscii(name);
  if (lower == "msaa") return Antialiasing::Multisample;
  if (lower == "fxaa") return Antialiasing::EdgeFilter;
  return std::nullopt;
}

bool IsSoftwareRenderer(std::string_view glRenderer) {
  // Mesa's, and the one behind Chromium's WebGL when there is no GPU.
  constexpr std::array<std::string_view, 4> kRasterisers = {"llvmpipe", "softpipe", "swrast",
                                                            "swiftshader"};
  const std::string lower = LowerAscii(glRenderer);
  // A substring is enough, as drivers add details around the name; list entries must be lower
  // case.
  return std::ranges::any_of(
      kRasterisers, [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

Antialiasing ChooseAntialiasing(Antialiasing asked, std::string_view glRenderer,
                                std::string_view override) {
  // An empty or unknown override parses to nothing and is silently passed over, as is "auto".
  if (const auto forced = ParseAntialiasing(override)) return *forced;
  if (asked != Antialiasing::Auto) return asked;
  return IsSoftwareRenderer(glRenderer) ? Antialiasing::EdgeFilter : Antialiasing::Multisample;
}

}  // namespace bp
