/*
 * Both public functions first bring the sRGB channels to linear light through ToLinear.
 * SimulateColourVision then multiplies them by the matrix of the given vision and encodes the
 * result back, while PerceivedDifference turns each colour into Lab and takes the straight-line
 * distance. Alpha passes through the simulation unchanged and plays no part in the difference.
 */
#include "core/ColourVision.h"

#include <array>
#include <cmath>

#include "platform/math/Math.h"

namespace Core {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

constexpr Matrix kTypical{{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};
// Each row sums to about 1, so greys stay grey: 0.114503 + 0.786281 + 0.099216 = 1.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};

float ToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToSrgb(float c) {
  // The matrices can lead outside 0 to 1: pure blue under protanopia gives red -0.204868, which
  // becomes 0 here.
  c = bp::Clamp01(c);
  return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

const Matrix& MatrixOf(ColourVision vision) {
  switch (vision) {
    case ColourVision::Protanopia:
      return kProtanopia;
    case ColourVision::Deuteranopia:
      return kDeuteranopia;
    case ColourVision::Typical:
      break;
  }
  return kTypical;
}

bp::Vec3 Lab(bp::Color color) {
  const float r = ToLinear(color.r), g = ToLinear(color.g), b = ToLinear(color.b);
  // D65 white.
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  // Small values take a straight line instead of the cube root. Black gives 16/116 on all three
  // axes, so its lightness is 116 * 16/116 - 16 = 0.
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

}  // namespace

bp::Color SimulateColourVision(bp::Color color, ColourVision vision) {
  const Matrix& m = MatrixOf(vision);
  const std::array<float, 3> in{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
  std::array<float, 3> out{};
  for (std::size_t row = 0; row < 3; ++row) {
    out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
  }
  return {ToSrgb(out[0]), ToSrgb(out[1]), ToSrgb(out[2]), color.a};
}

float PerceivedDifference(bp::Color a, bp::Color b) {
  return glm::distance(Lab(a), Lab(b));
}

}  // namespace Core
