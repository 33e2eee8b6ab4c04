/*
 * Shows a weapon in a UI frame as a stack of flat rounded cards. The drawer empties the frame,
 * looks the weapon up in its own copy of the catalogue, fetches the picture of the look at the
 * same position and scales it to fit. Drawing goes over the parts twice, first for the rims and
 * then for the coloured shapes.
 */
#include "content/screens/WeaponPictures.h"

#include <algorithm>

#include "content/screens/ScreenBuilder.h"
#include "content/weapons/GunPicture.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content::screens {

namespace {

constexpr float kMargin = 0.08f;  // of the frame, on every side
constexpr float kRim = 7.0f;      // reference units of dark edge round each part
const bp::ui::Color kRimColor = bp::ui::Rgba8(0x1E, 0x20, 0x30);

// Destroyed objects last until the end of the frame, so the old shapes are switched off at once;
// otherwise they would show together with the new picture.
void Clear(bp::GameObject& frame) {
  for (bp::Transform* child : frame.GetTransform().Children()) {
    child->Object().SetActive(false);
    bp::Destroy(child->Object());
  }
}

void Draw(bp::GameObject& frame, const GunPicture& picture) {
  const bp::Vec2 room =
      frame.GetComponent<bp::ui::RectTransform>()->SizeDelta() * (1.0f - 2.0f * kMargin);
  // The floor keeps the division below from meeting a zero extent when the picture is empty or
  // flat.
  const bp::Vec2 extent = glm::max(picture.max - picture.min, bp::Vec2(1e-3f));
  // The tighter side decides, which keeps the gun's proportions. Rims reach 7 units further, into
  // the margin, which is that wide once a frame side measures 87.5 units.
  const float scale = std::min(room.x / extent.x, room.y / extent.y);
  const bp::Vec2 middle = frame.GetComponent<bp::ui::RectTransform>()->SizeDelta() / 2.0f;
  const bp::Vec2 centre = (picture.min + picture.max) / 2.0f;
  ScreenBuilder b(frame.GetScene());
  // The rims first, so that parts that touch share one outline.
  for (const bool rim : {true, false}) {
    for (const GunPicturePart& part : picture.parts) {
      const bp::Vec2 size = (part.max - part.min) * scale + (rim ? 2.0f * kRim : 0.0f);
      const bp::Vec2 at = middle + ((part.min + part.max) / 2.0f - centre) * scale;
      const bp::Color c = part.color;
      auto& shape = b.Card(frame, at, size, rim ? kRimColor : c.ToVec4(), rim ? "Rim" : "Part");
      // Replaces the radius that Card() chose. For a 40 x 100 shape a round part gets 20 and a
      // boxy one 6.
      shape.SetShape(bp::ui::UiShape::RoundedRectangle, part.round
                                                            ? std::min(size.x, size.y) / 2.0f
                                                            : std::min(size.x, size.y) * 0.15f);
      shape.SetRaycastTarget(false);
    }
  }
}

}  // namespace

// The lists are copied into the drawer, so it may outlive `catalog`. A weapon is matched by
// address: a separate object with equal fields draws nothing.
PictureDrawer WeaponPictureDrawer(const WeaponCatalog& catalog) {
  return [weapons = catalog.weapons, looks = catalog.looks](bp::GameObject& frame,
                                                            const Weapon& weapon) {
    Clear(frame);
    for (std::size_t i = 0; i < weapons.size() && i < looks.size(); ++i) {
      if (weapons[i].get() == &weapon) Draw(frame, PictureOf(frame.GetScene(), looks[i]));
    }
  };
}

}  // namespace content::screens
