#include "platform/app/FrameSizeCheck.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/render/GlRenderer.h"

namespace bp {
namespace {

// Each step down asks for a tenth less: a size that fits is paid for in memory at once, so
// the search stops at the first one rather than homing in on the exact limit.
constexpr double kStep = 0.9;
constexpr int kMostSteps = 40;

PixelSize Scaled(PixelSize size, double scale) {
  return {std::max(1, static_cast<int>(std::floor(size.width * scale))),
          std::max(1, static_cast<int>(std::floor(size.height * scale)))};
}

// The largest surface the context takes in each direction.
PixelSize Limits() {
  GLint texture = 0;
  GLint renderbuffer = 0;
  std::array<GLint, 2> viewport = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport.data());
  const int square = std::min(texture, renderbuffer);
  return {std::min(square, static_cast<int>(viewport[0])),
          std::min(square, static_cast<int>(viewport[1]))};
}

// A large frame of the shape of `wanted` that fits; none when not even one pixel does.
std::optional<PixelSize> FittingOfShape(const std::function<bool(PixelSize)>& canDraw,
                                        PixelSize wanted) {
  double scale = 1.0;
  for (int i = 0; i < kMostSteps; ++i) {
    scale *= kStep;
    if (canDraw(Scaled(wanted, scale))) return Scaled(wanted, scale);
  }
  return std::nullopt;
}

}  // namespace

bool CheckFrameSize(GlRenderer& renderer, PixelSize wanted, std::string& error) {
  return CheckFrameSize([&](PixelSize size) { return renderer.CanDraw(size); }, Limits(), wanted,
                        error);
}

bool CheckFrameSize(const std::function<bool(PixelSize)>& canDraw, PixelSize limits,
                    PixelSize wanted, std::string& error) {
  // Beyond the limits nothing need be allocated to know.
  if (wanted.width > limits.width || wanted.height > limits.height) {
    error = fmt::format("frames of {}x{} are more than this GPU can draw; its largest is {}x{}",
                        wanted.width, wanted.height, limits.width, limits.height);
    return false;
  }
  if (canDraw(wanted)) return true;
  const std::optional<PixelSize> fitting = FittingOfShape(canDraw, wanted);
  error = fitting
              ? fmt::format("frames of {}x{} are more than this GPU can draw; it can draw {}x{}",
                            wanted.width, wanted.height, fitting->width, fitting->height)
              : fmt::format("this GPU cannot draw frames of {}x{}, nor any smaller ones",
                            wanted.width, wanted.height);
  return false;
}

}  // namespace bp
