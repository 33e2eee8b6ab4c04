/*
 * Supplies the GLSL stages of a frame, whose passes hand their results on through textures. The
 * shadow pair lays down the depths that the mesh fragment stage compares against. Mesh, sky and
 * ribbon stages produce scene colour, which the post stage reads through uScene and grades, and
 * the stretch stage resamples a finished picture. Sky, post and stretch stages take vNdc from the
 * one full-screen vertex stage. LIT, ONE_SHADOW_TAP and EDGE_FILTER pick variants, so a define
 * must stand ahead of the body that tests it.
 */
#include "platform/render/GlShaders.h"

namespace bp::gl::shaders {

const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aUvRect;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec4 vShadow;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(aModel))) * aNormal;
  vUv = aUvRect.xy + aUv * aUvRect.zw;
  vColor = aColor;
  vEmission = aEmission.rgb;
  vShadow = uShadowMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// uShadowMatrix must already map into 0..1, since no remapping happens here; points outside the
// map count as lit. The depth bias grows from 0.0006 facing the sun to 0.0025 edge-on, where a
// surface would otherwise shadow itself. Diffuse light reaches zero at facing -0.3, and a facing
// of 0 still gets 0.3 / 1.3, about 0.23. Emission is added after lighting, so shadows leave it
// alone, but fog covers it. With a fog range of 20 to 60, distance 40 gives half fog; a range
// whose end lies before its start turns fog off.
const std::string_view kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec4 vShadow;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uEye;
layout(location = 0) out vec4 oColor;

// Four hardware-filtered taps a texel and a half apart cover a 4 x 4 texel footprint:
// the soft edge of nine taps at under half the sampling.
float SunVisibility(float facing) {
  vec3 c = vShadow.xyz / vShadow.w;
  if (c.z >= 1.0 || c.x <= 0.0 || c.y <= 0.0 || c.x >= 1.0 || c.y >= 1.0) return 1.0;
  float bias = mix(0.0025, 0.0006, clamp(facing, 0.0, 1.0));
#ifdef ONE_SHADOW_TAP
  // A scene drawn smaller, then stretched, softens the edge itself.
  return texture(uShadowMap, vec3(c.xy, c.z - bias));
#endif
  vec2 d = vec2(uShadowTexel);
  float sum = texture(uShadowMap, vec3(c.xy + vec2(-d.x, -d.y), c.z - bias));
  sum += texture(uShadowMap, vec3(c.xy + vec2(d.x, -d.y), c.z - bias));
  sum += texture(uShadowMap, vec3(c.xy + vec2(-d.x, d.y), c.z - bias));
  sum += texture(uShadowMap, vec3(c.xy + vec2(d.x, d.y), c.z - bias));
  return sum * 0.25;
}

void main() {
  vec4 base = texture(uMainTex, vUv) * vColor;
  vec3 color = base.rgb;
#ifdef LIT
  vec3 n = normalize(vNormal);
  float facing = dot(n, -uSunDirection);
  // Wrapped Lambert keeps the terminator soft, as the toy-like look wants.
  float diffuse = clamp((facing + 0.3) / 1.3, 0.0, 1.0);
  // Faces turned from the sun get none of it: no need to ask the map.
  float shadow = diffuse > 0.0 ? 1.0 - uShadowStrength * (1.0 - SunVisibility(facing)) : 1.0;
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  color = base.rgb * (ambient + uSunColor * diffuse * shadow);
#endif
  color += vEmission;
  float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  oColor = vec4(mix(color, uFogColor, fog * step(uFogRange.x, uFogRange.y)), base.a);
}
)";

// Reads position and model matrix from the same locations as kMeshVertex, so both can use one
// vertex layout.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

// Empty because the depth is written without the fragment stage's help and ShadowMap has no colour
// attachment.
const std::string_view kShadowFragment = R"(
void main() {}
)";

// Needs three vertices and no attributes: IDs 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a
// triangle that covers the whole view with no diagonal seam. Its depth equals a buffer cleared to
// 1, so a depth test must accept equality for it to show.
const std::string_view kFullScreenVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane, so the sky can be drawn last
}
)";

// Unprojects the pixel onto the far plane, and the direction from the eye picks the gradient. The
// downward branch negates dir.y because pow is undefined for a negative base. Exponents below 1
// make the colour leave the horizon quickly: at dir.y 0.25 the mix is already about 0.47 of the
// way to uTop.
const std::string_view kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
layout(location = 0) out vec4 oColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uEye);
  vec3 color = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55))
                            : mix(uHorizon, uBottom, pow(-dir.y, 0.35));
  oColor = vec4(color, 1.0);
}
)";

const std::string_view kPostFragment = R"(
in vec2 vNdc;
uniform sampler2D uScene;
uniform float uSaturation;
uniform float uContrast;
uniform float uExposure;
uniform vec3 uFilter;
layout(location = 0) out vec4 oColor;
#ifdef EDGE_FILTER
uniform vec2 uTexel;
const vec3 kToLuma = vec3(0.299, 0.587, 0.114);
float Luma(vec2 uv) { return dot(texture(uScene, uv).rgb, kToLuma); }
// Blends along an edge, found by the luma of the four diagonal neighbours; flat areas and
// faint edges keep their pixel, so textures and text stay sharp.
vec3 Scene(vec2 uv) {
  vec3 centre = texture(uScene, uv).rgb;
  float nw = Luma(uv + vec2(-1.0, -1.0) * uTexel);
  float ne = Luma(uv + vec2(1.0, -1.0) * uTexel);
  float sw = Luma(uv + vec2(-1.0, 1.0) * uTexel);
  float se = Luma(uv + vec2(1.0, 1.0) * uTexel);
  float m = dot(centre, kToLuma);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.0312, hi * 0.125)) return centre;
  vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -8.0, 8.0) * uTexel;
  vec3 near = 0.5 * (texture(uScene, uv - along / 6.0).rgb + texture(uScene, uv + along / 6.0).rgb);
  vec3 far = 0.5 * near + 0.25 * (texture(uScene, uv - along * 0.5).rgb +
                                  texture(uScene, uv + along * 0.5).rgb);
  float farLuma = dot(far, kToLuma);
  // The wide blend ran past the edge's ends when it leaves the neighbourhood's range.
  return farLuma < lo || farLuma > hi ? near : far;
}
#else
vec3 Scene(vec2 uv) { return texture(uScene, uv).rgb; }
#endif
void main() {
  vec3 c = Scene(vNdc * 0.5 + 0.5) * exp2(uExposure) * uFilter;
  c = (c - 0.5) * (1.0 + uContrast / 100.0) + 0.5;
  float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
  c = mix(vec3(luma), c, 1.0 + uSaturation / 100.0);
  oColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Maps -1..1 to texture coordinates 0..1; the smoothing comes from the texture's linear filter.
const std::string_view kStretchFragment = R"(
in vec2 vNdc;
uniform sampler2D uPicture;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = texture(uPicture, vNdc * 0.5 + 0.5);
}
)";

// Positions are already in world space, so there is no model matrix.
const std::string_view kRibbonVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Ribbons take neither light nor fog, and their alpha passes through unchanged.
const std::string_view kRibbonFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = vColor;
}
)";

}  // namespace bp::gl::shaders
