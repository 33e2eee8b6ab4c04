/*
 * Turns a 3D gun model into a list of flat coloured rectangles. On the first request for a look
 * the model is built, each mesh is projected onto the side view and the model is destroyed; the
 * parts are then sorted by depth and their joint bounds measured. Later requests for an equal look
 * get the stored picture.
 */
#include "content/weapons/GunPicture.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "content/weapons/GunModels.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

struct Seen {
  GunPicturePart part;
  float nearness = 0.0f;  // along +X, towards the side the picture looks from
};

// A mesh that was not made from a primitive has no shape to ask and counts as boxy.
bool IsRound(const bp::MeshRenderer& renderer) {
  const auto& shape = renderer.Primitive();
  return shape && *shape != bp::PrimitiveShape::Box && *shape != bp::PrimitiveShape::Plane;
}

// The part's box, turned and placed as in the model, squashed onto the side view.
Seen SeenFromTheSide(const bp::MeshRenderer& renderer, const bp::Transform& root) {
  const bp::Bounds& box = renderer.GetMesh()->LocalBounds();
  // Relative to the root, so where the model stands in the scene does not affect the picture.
  const bp::Mat4 toRoot =
      glm::inverse(root.LocalToWorld()) * renderer.GetTransform().LocalToWorld();
  bp::Vec3 low(std::numeric_limits<float>::max());
  bp::Vec3 high(std::numeric_limits<float>::lowest());
  // A turned box has its extremes at its corners, so all eight are tried. The bits of `corner`
  // pick max or min per axis: 5 is max x, min y, max z.
  for (int corner = 0; corner < 8; ++corner) {
    const bp::Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
    const bp::Vec3 placed = bp::Vec3(toRoot * bp::Vec4(local, 1.0f));
    low = glm::min(low, placed);
    high = glm::max(high, placed);
  }
  const bp::Material* material = renderer.DrawnMaterial();
  Seen seen;
  // The model's z, along the barrel, becomes the picture's x, and y stays y. A part without a
  // material is drawn white.
  seen.part = {
      {low.z, low.y},
      {high.z, high.y},
      material ? material->GetColor(bp::material_property::kBaseColor) : bp::Color::White(),
      IsRound(renderer)};
  seen.nearness = (low.x + high.x) * 0.5f;
  return seen;
}

GunPicture Take(bp::Scene& scene, const GunLook& look) {
  bp::GameObject& root = scene.CreateObject("GunPictureModel");
  BuildGun(root, look, true);
  std::vector<Seen> seen;
  for (const auto* renderer : root.GetComponentsInChildren<bp::MeshRenderer>(true)) {
    if (renderer->GetMesh()) seen.push_back(SeenFromTheSide(*renderer, root.GetTransform()));
  }
  bp::Destroy(root);
  // Ascending, so a part at -0.02 is drawn before, and so beneath, one at 0.03. Stable, so parts
  // at equal depth keep the model's order.
  std::stable_sort(seen.begin(), seen.end(),
                   [](const Seen& a, const Seen& b) { return a.nearness < b.nearness; });
  GunPicture picture;
  picture.min = bp::Vec2(std::numeric_limits<float>::max());
  picture.max = bp::Vec2(std::numeric_limits<float>::lowest());
  for (const Seen& one : seen) {
    picture.parts.push_back(one.part);
    picture.min = glm::min(picture.min, one.part.min);
    picture.max = glm::max(picture.max, one.part.max);
  }
  // With no parts the bounds would stay inverted at the float limits.
  if (picture.parts.empty()) picture.min = picture.max = bp::Vec2(0.0f);
  return picture;
}

}  // namespace

// Looks are compared by value, so weapons that look alike share one picture. `scene` is used just
// when the look is new, and the reference stays good for the rest of the program.
const GunPicture& PictureOf(bp::Scene& scene, const GunLook& look) {
  // A catalogue holds a few dozen looks at most. A deque, so that the pictures handed out
  // stay where they are as more are taken.
  static std::deque<std::pair<GunLook, GunPicture>> taken;
  for (const auto& [known, picture] : taken) {
    if (known == look) return picture;
  }
  taken.emplace_back(look, Take(scene, look));
  return taken.back().second;
}

}  // namespace content
