/*
 * Collects what one frame needs into a RenderFrame, which the renderer then draws without looking
 * at the scene again. Build empties the frame and both batch indexes, settles the sun and the
 * camera's view, and only then adds meshes, particles and ribbons, because culling and detail are
 * computed from those matrices. The indexes map a batch's key to its position in the frame's
 * vectors, so they mean something only for the frame being built. The detail meshes in `details_`
 * are kept from one frame to the next.
 */
#include "platform/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Find.h"
#include "platform/render/Frustum.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveDetail.h"
#include "platform/render/Ribbon.h"
#include "platform/render/SceneScale.h"
#include "platform/render/Sun.h"
#include "platform/render/TrailRenderer.h"

namespace bp {
namespace {

// Shadow casters go through this test too, so a mesh on a layer the camera masks out casts no
// shadow either.
bool Visible(const Component& component, const Camera& camera) {
  return component.Enabled() && camera.cullingMask.Contains(component.Owner().Layer());
}

// Takes the first enabled one in the order FindAll gives and ignores the rest. Null when there is
// none; Build then falls back to default grading or a disabled sun.
template <typename T>
T* FirstEnabled() {
  for (T* found : FindAll<T>()) {
    if (found->Enabled()) return found;
  }
  return nullptr;
}

// Without a sun the result keeps its defaults apart from the map size, so `enabled` stays as
// FrameSun sets it.
FrameSun SunOf(const Sun* sun, const Camera& camera, int mapSize) {
  FrameSun out;
  out.mapSize = mapSize;
  if (!sun) return out;
  out.enabled = true;
  out.direction = glm::normalize(sun->GetTransform().Forward());
  out.color = sun->color;
  out.intensity = sun->intensity;
  // A negative strength ends as 0, which AddMeshes and the renderer both take to mean that no
  // shadow map is needed.
  out.shadowStrength = Clamp01(sun->shadowStrength);
  const Transform& eye = camera.GetTransform();
  out.shadowViewProjection = ShadowViewProjection(out.direction, eye.Position(), eye.Forward(),
                                                  sun->shadowDistance, mapSize);
  return out;
}

}  // namespace

int FrameBuilder::ShadowMapSize(float sceneScale) {
  // The comparison is strict: a scale of 0.75 already gets the half-size map, 0.76 the full one.
  return sceneScale > 0.75f ? kShadowMapSize : kShadowMapSize / 2;
}

// Fits a square box of side `distance` around a point half that distance ahead of the camera, so
// it reaches from the camera to `distance` in front of it. With a distance of 40 and 2048 texels
// the radius is 20 and a texel covers 40 / 2048, about 0.02 units.
Mat4 ShadowViewProjection(Vec3 lightDirection, Vec3 cameraPosition, Vec3 cameraForward,
                          float distance, int mapSize) {
  // The lower bound of 1 keeps the texel size above zero, as the snapping below divides by it.
  const float radius = std::max(distance, 1.0f) * 0.5f;
  // A look rotation needs an up vector that is not parallel to its direction, so a light within
  // about 8 degrees of the vertical uses the forward axis instead.
  const Vec3 up = std::abs(lightDirection.y) > 0.99f ? axis::Forward : axis::Up;
  const Quat lightRotation = LookRotation(lightDirection, up);
  // Snap the centre to whole texels in the light's plane.
  const float texel = 2.0f * radius / static_cast<float>(mapSize);
  // In the light's own axes x and y run along the rows and columns of the map, so rounding them
  // down moves the box by whole texels only. The z component stays as it is, since moving along
  // the light does not shift the picture.
  Vec3 centre = glm::inverse(lightRotation) * (cameraPosition + cameraForward * radius);
  centre.x = std::floor(centre.x / texel) * texel;
  centre.y = std::floor(centre.y / texel) * texel;
  centre = lightRotation * centre;
  const float depthRange = radius * 2.0f + 80.0f;  // room for casters behind the view
  // The view starts radius + 80 before the centre. With a radius of 20 that is 100 units, and the
  // far plane at 40 + 80 + 80 = 200 leaves another 100 behind the centre.
  const Mat4 view = LookFromPose(centre - lightDirection * (radius + 80.0f), lightRotation);
  return OrthographicProjection(radius, radius, 0.1f, depthRange + 80.0f) * view;
}

bool FrameBuilder::Build(RenderFrame& frame, const RenderSettings& settings, PixelSize size,
                         float sceneScale) {
  frame.width = size.width;
  frame.height = size.height;
  frame.sceneScale = sceneScale;
  frame.environment = settings;
  frame.batches.clear();
  frame.shadowBatches.clear();
  frame.ribbons.Clear();
  // The indexes hold positions in the vectors just cleared, so they must be emptied together with
  // them; a stale entry would point past the end or at another batch.
  batchIndex_.clear();
  shadowIndex_.clear();
  frame.sun = {};
  // Set without a camera too, so that the map is not made at another size for a frame.
  frame.sun.mapSize = ShadowMapSize(sceneScale);
  const auto* volume = FirstEnabled<PostProcessVolume>();
  frame.grading = volume && volume->colorAdjustments && volume->colorAdjustments->active
                      ? *volume->colorAdjustments
                      : ColorAdjustments{};

  const Camera* camera = Camera::Main();
  // A camera that holds its last view counts as no camera for the frame, yet Build still returns
  // true for it. The renderer then keeps showing the scene picture it drew before.
  frame.hasCamera = camera != nullptr && !camera->holdsLastView;
  if (!camera) return false;
  if (!frame.hasCamera) return true;
  const Transform& eye = camera->GetTransform();
  frame.view = {camera->ViewMatrix(), camera->ProjectionMatrix(), eye.Position(),
                camera->clearFlags, camera->backgroundColor};
  const Sun* sun = FirstEnabled<Sun>();
  const int mapSize = frame.sun.mapSize;
  // Must come before AddMeshes, which builds the sun's frustum from this view-projection.
  frame.sun = SunOf(sun, *camera, mapSize);
  // The shadow filter blurs over 4 x 4 texels, so a caster's outline may be off by two.
  constexpr float kShadowOutlineTexels = 2.0f;
  // The last argument is how many texels a unit covers, halved for the blur: a 2048 map over a
  // distance of 40 gives 51.2 / 2 = 25.6. Without a sun it is 0, and no casters are gathered then.
  AddMeshes(
      frame, *camera,
      sun ? static_cast<float>(mapSize) / std::max(sun->shadowDistance, 1.0f) / kShadowOutlineTexels
          : 0.0f);
  AddParticles(frame, *camera);
  AddRibbons(frame, *camera);
  SortTransparent(frame);
  return true;
}

// The returned reference lies inside `frame.batches`, so it holds only until the next call that
// adds a batch. Callers push their instances straight away.
DrawBatch& FrameBuilder::BatchFor(RenderFrame& frame, const Mesh& mesh, const Texture* texture,
                                  ShaderKind shader, bool transparent) {
  const BatchKey key{mesh.Id(), texture ? texture->Id() : 0, shader, transparent};
  // The size before the insertion is the index the new batch will have; for a known key
  // try_emplace leaves the stored index alone.
  auto [it, added] = batchIndex_.try_emplace(key, frame.batches.size());
  if (added) frame.batches.push_back({&mesh, texture, shader, transparent, {}});
  return frame.batches[it->second];
}

// Only depth is drawn from these, so the mesh alone is the key: casters with different materials
// share one batch, and the texture and shader fields are mere fillers.
DrawBatch& FrameBuilder::ShadowBatchFor(RenderFrame& frame, const Mesh& mesh) {
  auto [it, added] = shadowIndex_.try_emplace(mesh.Id(), frame.shadowBatches.size());
  if (added) frame.shadowBatches.push_back({&mesh, nullptr, ShaderKind::Lit, false, {}});
  return frame.shadowBatches[it->second];
}

const Mesh& FrameBuilder::MeshFor(const MeshRenderer& renderer, const Mat4& model,
                                  float pixelsPerUnit, const SegmentPixels& edgePixels) {
  const std::optional<PrimitiveShape>& shape = renderer.Primitive();
  // The renderer's mesh is dereferenced here, so callers must have checked that there is one, as
  // AddMeshes does.
  if (!shape || !HasDetails(*shape)) return *renderer.GetMesh();
  const int detail =
      *shape == PrimitiveShape::RoundedBox
          ? RoundedBoxDetail(model, edgePixels)
          : DetailForScreenRadius(*shape, CurveRadius(*shape, model) * pixelsPerUnit);
  // A first request creates an empty entry that the next line fills. Build does not clear this
  // map, so the mesh pointers put into batches stay good after it returns.
  MeshPtr& mesh = details_[{*shape, detail}];
  if (!mesh) mesh = PrimitiveMesh(*shape, detail);
  return *mesh;
}

// Tests each renderer separately against the view and the sun, so it may land in both lists, one
// or neither. The two passes may also pick different details, and so different meshes, for the
// same renderer.
void FrameBuilder::AddMeshes(RenderFrame& frame, const Camera& camera, float shadowTexelsPerUnit) {
  const Frustum view(frame.view.projection * frame.view.view);
  const Frustum sun(frame.sun.shadowViewProjection);
  const bool shadows = frame.sun.enabled && frame.sun.shadowStrength > 0.0f;
  // Detail is measured in pixels of the scaled scene, not of the output it is later stretched to.
  const int sceneHeight = ScaledSize({frame.width, frame.height}, frame.sceneScale).height;
  // An edge wholly outside the view counts as 0 pixels. Otherwise it is clipped first and measured
  // at its nearer visible end, where it looks largest.
  const SegmentPixels inView = [&](Vec3 from, Vec3 to) {
    const auto seen = view.Clip(from, to);
    if (!seen) return 0.0f;
    const float depth = std::min((frame.view.view * Vec4(seen->first, 1.0f)).z,
                                 (frame.view.view * Vec4(seen->second, 1.0f)).z);
    return PixelsPerUnit(frame.view.projection, depth, sceneHeight);
  };
  // The sun's projection is orthographic, so an edge has the same size wherever it lies.
  const SegmentPixels inShadowMap = [&](Vec3, Vec3) { return shadowTexelsPerUnit; };
  for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
    const Material* material = renderer->DrawnMaterial();
    if (!Visible(*renderer, camera) || !renderer->GetMesh() || !material) continue;
    const Mat4 model = renderer->GetTransform().LocalToWorld();
    // The sphere comes from the renderer's own mesh, since the detail is chosen only after
    // culling.
    const BoundingSphere bounds = WorldSphere(renderer->GetMesh()->LocalBounds(), model);
    if (view.Intersects(bounds)) {
      const float depth = (frame.view.view * Vec4(bounds.center, 1.0f)).z;
      const float pixels = PixelsPerUnit(frame.view.projection, depth, sceneHeight);
      const TexturePtr texture = material->MainTexture();
      BatchFor(frame, MeshFor(*renderer, model, pixels, inView),
               texture ? &texture->Source() : nullptr, material->Shader(),
               material->IsTransparent())
          .instances.push_back({model, material->BaseColor().ToVec4(),
                                material->Emission().ToVec4(),
                                texture ? texture->UvRect() : Vec4{0.0f, 0.0f, 1.0f, 1.0f}});
    }
    // A caster must lie in the box the map covers, and its sphere swept along the light must reach
    // the view. A mesh behind the camera can thus still cast a shadow into the picture.
    if (shadows && renderer->castShadows && !material->IsTransparent() && sun.Intersects(bounds) &&
        view.IntersectsSwept(bounds, frame.sun.direction)) {
      ShadowBatchFor(frame, MeshFor(*renderer, model, shadowTexelsPerUnit, inShadowMap))
          .instances.push_back({model, Vec4{1.0f}, Vec4{0.0f}});
    }
  }
}

void FrameBuilder::AddParticles(RenderFrame& frame, const Camera& camera) {
  for (const ParticleSystem* system : FindAll<ParticleSystem>()) {
    if (!Visible(*system, camera) || !system->mesh || system->ParticleCount() == 0) continue;
    // No other batch is added while the particles are pushed, so this reference stays valid
    // throughout the loop. The batch is marked transparent, which has SortTransparent order its
    // instances.
    DrawBatch& batch = BatchFor(frame, *system->mesh, nullptr, system->shader, true);
    for (const ParticleSystem::Particle& p : system->Particles()) {
      batch.instances.push_back(
          {Compose(system->WorldPosition(p), IdentityRotation(), Vec3{system->CurrentSize(p)}),
           system->CurrentColor(p).ToVec4(), Vec4{0.0f}});
    }
  }
}

void FrameBuilder::AddRibbons(RenderFrame& frame, const Camera& camera) {
  const Vec3 eye = camera.GetTransform().Position();
  for (const LineRenderer* line : FindAll<LineRenderer>()) {
    if (!Visible(*line, camera)) continue;
    const std::vector<Vec3> points = line->WorldPositions();
    // A dotted line is drawn as separate dots and skips the ribbon; each takes its width and
    // colour from how far along the line it sits.
    if (line->dotSpacing > 0.0f) {
      for (const PolylineStop& stop : EvenStops(points, line->dotSpacing)) {
        AppendDot(frame.ribbons, stop.position,
                  bp::Lerp(line->startWidth, line->endWidth, stop.along), eye,
                  line->colorGradient.Evaluate(stop.along));
      }
      continue;
    }
    // Taking at least 2 points keeps the divisor at 1 or more, even for an empty or single-point
    // line. With 5 points the divisor is 4, so the third point gets 2 / 4 = 0.5.
    const float last = static_cast<float>(std::max<std::size_t>(points.size(), 2) - 1);
    AppendRibbon(frame.ribbons, points, eye, [&](std::size_t i, float& width, Color& color) {
      const float t = static_cast<float>(i) / last;
      width = bp::Lerp(line->startWidth, line->endWidth, t);
      color = line->colorGradient.Evaluate(t);
    });
  }
  std::vector<Vec3> points;
  std::vector<float> ages;
  for (const TrailRenderer* trail : FindAll<TrailRenderer>()) {
    if (!Visible(*trail, camera)) continue;
    trail->Polyline(points, ages);
    // Width and colour follow the age of each point, not its place in the list, so `ages` needs an
    // entry for each point.
    AppendRibbon(frame.ribbons, points, eye, [&](std::size_t i, float& width, Color& color) {
      width = bp::Lerp(trail->startWidth, trail->endWidth, ages[i]);
      color = trail->colorGradient.Evaluate(ages[i]);
    });
  }
}

// Puts the farthest instance first so that nearer ones blend over it. The order is settled within
// a batch; the batches themselves stay in the order they were first asked for.
void FrameBuilder::SortTransparent(RenderFrame& frame) {
  const Vec3 eye = frame.view.position;
  for (DrawBatch& batch : frame.batches) {
    if (!batch.transparent) continue;
    // The fourth column of the model matrix is the translation, so the distance is taken to the
    // instance's origin.
    std::ranges::sort(batch.instances, std::greater<>(),
                      [&](const DrawInstance& i) { return glm::distance(Vec3(i.model[3]), eye); });
  }
}

}  // namespace bp
