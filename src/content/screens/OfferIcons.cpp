/*
 * Draws small pictograms and badges by stacking plain rounded rectangles and circles under a
 * parent object. Each shape comes from Part, which has the ScreenBuilder make a card and then sets
 * its outline, and Turn tilts the pieces that need an angle. The icons express offsets and sizes
 * as fractions of s, so one number scales the whole picture, while the two badges have fixed
 * sizes. Nothing is kept between calls: the shapes belong to the scene under the given parent.
 */
#include "content/screens/OfferIcons.h"

#include "content/screens/ScreenBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::screens {

namespace {

const bp::ui::Color kHeartRed = bp::ui::Rgba8(0xF2, 0x3B, 0x5A);
const bp::ui::Color kBrass = bp::ui::Rgba8(0xF5, 0xB8, 0x41);
const bp::ui::Color kCopper = bp::ui::Rgba8(0xC9, 0x6F, 0x2C);
const bp::ui::Color kShieldBlue = bp::ui::Rgba8(0x3D, 0x8B, 0xFD);
const bp::ui::Color kSteel = bp::ui::Rgba8(0x4A, 0x4E, 0x69);
const bp::ui::Color kTickGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);

// A shape that takes no touches, so the button under it gets them.
bp::ui::Image& Part(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size,
                    bp::ui::Color color, bp::ui::UiShape shape, float radius) {
  auto& image = b.Card(parent, centre, size, color, "IconPart");
  image.SetShape(shape, radius);
  image.SetRaycastTarget(false);
  return image;
}

// Centres the pivot before rotating, so the shape spins in place and its centre stays where Part
// put it.
void Turn(bp::ui::Image& image, float degrees) {
  PivotAtCentre(image.Owner());
  image.Owner().GetComponent<bp::ui::RectTransform>()->SetRotation(degrees);
}

}  // namespace

void HeartIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 c, float s) {
  // Two lobes over a square turned on its corner.
  const float lobe = s * 0.5f;
  // At s = 230 the square and both lobes measure 115. The lobes sit 39.1 to either side and 27.6
  // up, so the heart is about 193 wide and stays inside its square.
  Turn(Part(b, parent, c + bp::Vec2(0.0f, -s * 0.08f), bp::Vec2(lobe), kHeartRed,
            bp::ui::UiShape::RoundedRectangle, s * 0.06f),
       45.0f);
  for (const float side : {-1.0f, 1.0f}) {
    Part(b, parent, c + bp::Vec2(side * s * 0.17f, s * 0.12f), bp::Vec2(lobe), kHeartRed,
         bp::ui::UiShape::Circle, 0.0f);
  }
}

void SkipIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 c, float s) {
  // Two chevrons and a bar: "go past this".
  for (const float dx : {-0.22f, 0.08f}) {
    for (const float dir : {1.0f, -1.0f}) {
      // The upper and lower bars lean opposite ways, so each pair meets in a point. At s = 230
      // their centres are 27.6 above and below the middle.
      Turn(Part(b, parent, c + bp::Vec2(dx * s, dir * s * 0.12f), {s * 0.34f, s * 0.1f},
                bp::ui::kWhite, bp::ui::UiShape::RoundedRectangle, s * 0.05f),
           dir * -40.0f);
    }
  }
  Part(b, parent, c + bp::Vec2(s * 0.3f, 0.0f), {s * 0.1f, s * 0.5f}, bp::ui::kWhite,
       bp::ui::UiShape::RoundedRectangle, s * 0.05f);
}

void BulletIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 c, float s) {
  // A round-nosed brass case on a copper rim.
  Part(b, parent, c + bp::Vec2(0.0f, s * 0.06f), {s * 0.34f, s * 0.78f}, kBrass,
       bp::ui::UiShape::RoundedRectangle, s * 0.17f);
  // The case's radius is half its width, which rounds both ends. The rim runs from -0.37 s to
  // -0.23 s and covers the case's lower end at -0.33 s, so only the nose looks round.
  Part(b, parent, c + bp::Vec2(0.0f, -s * 0.3f), {s * 0.4f, s * 0.14f}, kCopper,
       bp::ui::UiShape::RoundedRectangle, s * 0.04f);
  Part(b, parent, c + bp::Vec2(-s * 0.07f, s * 0.16f), {s * 0.07f, s * 0.3f},
       bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0x90), bp::ui::UiShape::RoundedRectangle, s * 0.035f);
}

void ShieldIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 c, float s) {
  // A broad top and a point below, with a light stripe.
  Part(b, parent, c + bp::Vec2(0.0f, s * 0.12f), {s * 0.66f, s * 0.5f}, kShieldBlue,
       bp::ui::UiShape::RoundedRectangle, s * 0.1f);
  // A square of 0.47 s has a diagonal of about 0.66 s, the width of the block above, so the sides
  // run on into the point. Change one size and the other must follow.
  Turn(Part(b, parent, c + bp::Vec2(0.0f, -s * 0.12f), bp::Vec2(s * 0.47f), kShieldBlue,
            bp::ui::UiShape::RoundedRectangle, s * 0.06f),
       45.0f);
  Part(b, parent, c + bp::Vec2(0.0f, s * 0.02f), {s * 0.1f, s * 0.6f},
       bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0xA0), bp::ui::UiShape::RoundedRectangle, s * 0.05f);
}

void RifleIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 c, float s) {
  // Barrel, body with scope, and a grip, slanted as if held.
  bp::GameObject& gun = b.Element(parent, c, bp::Vec2(s), "Rifle");
  PivotAtCentre(gun);
  // Tilting the container slants all the parts together, so they can be laid out as if the rifle
  // were level.
  gun.GetComponent<bp::ui::RectTransform>()->SetRotation(20.0f);
  // Children are placed from the container's lower left corner, so o is its middle. At s = 170
  // that is 85, and the barrel's centre falls at 115.6, 91.8.
  const bp::Vec2 o(s * 0.5f);
  Part(b, gun, o + bp::Vec2(s * 0.18f, s * 0.04f), {s * 0.5f, s * 0.08f}, kSteel,
       bp::ui::UiShape::RoundedRectangle, s * 0.04f);
  Part(b, gun, o + bp::Vec2(-s * 0.12f, 0.0f), {s * 0.42f, s * 0.16f}, kSteel,
       bp::ui::UiShape::RoundedRectangle, s * 0.05f);
  Part(b, gun, o + bp::Vec2(-s * 0.08f, s * 0.13f), {s * 0.22f, s * 0.08f}, kInk,
       bp::ui::UiShape::RoundedRectangle, s * 0.04f);
  // The grip's own -15 adds to the container's 20, leaving it 5 degrees off upright.
  Turn(Part(b, gun, o + bp::Vec2(-s * 0.2f, -s * 0.13f), {s * 0.1f, s * 0.22f}, kCopper,
            bp::ui::UiShape::RoundedRectangle, s * 0.04f),
       -15.0f);
}

void AdBadge(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 c) {
  const bp::Vec2 size{110.0f, 60.0f};
  // A radius of 30 is half the height of 60, which gives the pill its round ends.
  auto& pill = Part(b, parent, c, size, bp::ui::kWhite, bp::ui::UiShape::RoundedRectangle, 30.0f);
  b.Label(pill.Owner(), size / 2.0f, size, "<b>AD</b>", 38.0f, kCoral);
}

// Returns the badge's object so that the caller can show or hide it together with its strokes,
// which are its children.
bp::GameObject& TickBadge(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 c) {
  auto& badge = Part(b, parent, c, bp::Vec2(96.0f), kTickGreen, bp::ui::UiShape::Circle, 0.0f);
  // A check mark: a short and a long stroke.
  Turn(Part(b, badge.Owner(), {36.0f, 44.0f}, {34.0f, 14.0f}, bp::ui::kWhite,
            bp::ui::UiShape::RoundedRectangle, 7.0f),
       -45.0f);
  // The strokes must overlap at their lower ends: the short one ends near 48, 32 and the long one
  // starts near 38, 29, both 14 thick.
  Turn(Part(b, badge.Owner(), {56.0f, 50.0f}, {56.0f, 14.0f}, bp::ui::kWhite,
            bp::ui::UiShape::RoundedRectangle, 7.0f),
       50.0f);
  return badge.Owner();
}

}  // namespace content::screens
