/*
 * GLSL text for both stages of the UI program. The vertex stage places a quad's four corners and
 * passes its settings on; the fragment stage drops pixels outside the clip rectangle or the fill,
 * then multiplies shape and glyph coverage into the alpha. Neither text has a version line or a
 * default float precision, which ES requires, so these must be put in front along with the feature
 * defines.
 */
#include "platform/render/UiShaders.h"

namespace bp::gl::shaders {

// Corners arrive one by one, so a quad may be rotated or skewed. Pixels count from the bottom
// left: on a 1920 px wide screen x = 960 maps to 0 and 1920 to 1. vAcross runs from 0 to 1 over
// the quad, vertex 2 being (0, 1), and drives both shape and fill. Per-quad settings are flat, so
// they reach the fragments without interpolation.
const std::string_view kUiVertex = R"(
layout(location = 0) in vec4 aCorners01;
layout(location = 1) in vec4 aCorners32;
layout(location = 2) in vec4 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aFill;
layout(location = 7) in vec2 aLook;
uniform vec2 uScreen;
out vec2 vAcross;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vClip;
flat out vec4 vShape;
flat out vec4 vFill;
flat out vec2 vLook;
void main() {
  // A four-vertex strip: bottom-left, bottom-right, top-left, top-right.
  vec2 across = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vec2 position = gl_VertexID == 0 ? aCorners01.xy
                : gl_VertexID == 1 ? aCorners01.zw
                : gl_VertexID == 2 ? aCorners32.xy
                                   : aCorners32.zw;
  vAcross = across;
  vUv = mix(aUv.xy, aUv.zw, across);
  vColor = aColor;
  vClip = aClip;
  vShape = aShape;
  vFill = aFill;
  vLook = aLook;
  gl_Position = vec4(position / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes travel as floats, hence the + 0.5 before each int(). An unscaled upright quad has `pixel`
// = 1, so a fragment on the outline gets half alpha; the lower bound avoids dividing by zero.
// Example for Filled: method 3, origin 0, amount 0.5 sweeps from straight up about the bottom-left
// corner and accepts up to 0.5 × 0.25 = 0.125 turns. Point (0.5, 0.9) lies about 0.08 turns
// clockwise, so it is filled; counter-clockwise it counts as 0.25 - 0.08 = 0.17 and is cut.
const std::string_view kUiFragment = R"(
in vec2 vAcross;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vClip;
flat in vec4 vShape;
flat in vec4 vFill;
flat in vec2 vLook;
uniform sampler2D uTexture;
layout(location = 0) out vec4 oColor;

const float kTurn = 6.28318530718;

// Signed distance to the outline in the element's units, negative inside.
float ShapeDistance(vec2 p, vec2 size, float radius, int shape) {
  vec2 halfSize = size * 0.5;
  if (shape == 2) return length(p - halfSize) - min(halfSize.x, halfSize.y);
  vec2 q = abs(p - halfSize) - (halfSize - radius);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

vec2 QuarterTurnsClockwise(vec2 v, int turns) {
  for (int i = 0; i < turns; ++i) v = vec2(v.y, -v.x);
  return v;
}

// How far clockwise `v` lies from `from`, in turns (0 to 1).
float ClockwiseTurns(vec2 from, vec2 v) {
  float angle = atan(v.x * from.y - v.y * from.x, dot(v, from));
  return (angle < 0.0 ? angle + kTurn : angle) / kTurn;
}

// Radial fills sweep from a start direction about a pivot: a corner (90), the middle of
// an edge (180) or the centre (360); each origin turns both a quarter clockwise.
bool Filled(vec2 t, vec4 fill) {
  int method = int(fill.x + 0.5);
  float amount = fill.y;
  int origin = int(fill.z + 0.5);
  if (method == 0 || amount >= 1.0) return true;
  if (method == 1) return origin == 0 ? t.x <= amount : t.x >= 1.0 - amount;
  if (method == 2) return origin == 0 ? t.y <= amount : t.y >= 1.0 - amount;
  float span = method == 3 ? 0.25 : method == 4 ? 0.5 : 1.0;
  vec2 pivot = vec2(0.5);
  vec2 start = vec2(0.0, -1.0);
  if (method == 3) {
    pivot = vec2(origin >= 2 ? 1.0 : 0.0, origin == 1 || origin == 2 ? 1.0 : 0.0);
    start = vec2(0.0, 1.0);
  } else if (method == 4) {
    pivot = vec2(0.5) + QuarterTurnsClockwise(vec2(0.0, -0.5), origin);
    start = vec2(-1.0, 0.0);
  }
  float turns = ClockwiseTurns(QuarterTurnsClockwise(start, origin), t - pivot);
  if (fill.w < 0.5) turns = span - turns;
  return turns <= amount * span;
}

void main() {
  bool clipped = any(lessThan(gl_FragCoord.xy, vClip.xy)) || any(greaterThan(gl_FragCoord.xy, vClip.zw));
  vec4 color = vColor;
  // Derivatives first: they must not sit behind the branches below.
#ifdef SHAPES
  vec2 local = vAcross * vShape.xy;
  float pixel = max(length(fwidth(local)) * 0.70710678, 1e-5);
#endif
#ifdef GLYPHS
  vec4 texel = texture(uTexture, vUv);
  float distanceStep = fwidth(texel.r);
#endif
#ifdef FILLS
  clipped = clipped || !Filled(vAcross, vFill);
#endif
  if (clipped) discard;
#ifdef SHAPES
  int shape = int(vShape.w + 0.5);
  if (shape != 0) {
    float distanceToEdge = ShapeDistance(local, vShape.xy, vShape.z, shape);
    color.a *= clamp(0.5 - distanceToEdge / pixel, 0.0, 1.0);
  }
#endif
#ifdef GLYPHS
  if (int(vLook.x + 0.5) == 1) {
    // About one pixel of soft edge at any size.
    float width = max(distanceStep * 0.6, 0.002);
    color.a *= smoothstep(vLook.y - width, vLook.y + width, texel.r);
  }
#endif
  if (color.a <= 0.0) discard;
  oColor = color;
}
)";

}  // namespace bp::gl::shaders
