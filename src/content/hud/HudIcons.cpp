/*
 * Draws the HUD's icons out of plain rounded rectangles and circles, without any picture files.
 * Each icon is an empty holder of the requested height, filled with pieces whose places and sizes
 * are fractions of it, measured from the holder's lower left corner, so the drawing scales as a
 * whole. Pieces added later cover earlier ones, which makes the order of the calls part of the
 * drawing. The holder is returned, so callers can move, hide or scale the icon as one object.
 */
#include "content/hud/HudLook.h"

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content::hud {

namespace {

using bp::Vec2;

bp::ui::Image& Piece(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre, Vec2 size,
                     bp::ui::Color color,
                     bp::ui::UiShape shape = bp::ui::UiShape::RoundedRectangle) {
  auto& piece = b.Card(parent, centre, size, color, "Piece");
  // Any shape but the circle is left as Card made it; callers that need a particular corner radius
  // set it on the returned image.
  if (shape == bp::ui::UiShape::Circle) piece.SetShape(shape);
  // Icons are placed on buttons and over the game, so a piece must not catch the touch meant for
  // what lies beneath.
  piece.SetRaycastTarget(false);
  return piece;
}

// An empty holder the pieces are placed in, in units of its own size.
bp::GameObject& Holder(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre, Vec2 size,
                       const char* name) {
  return b.Element(parent, centre, size, name);
}

}  // namespace

bp::GameObject& BulletIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                           float size) {
  const float w = size * 0.36f;
  bp::GameObject& icon = Holder(b, parent, centre, {w, size}, "BulletIcon");
  Piece(b, icon, {w / 2.0f, size * 0.64f}, {w, w * 1.6f}, kCopper);
  // The case covers the lower part of the copper tip. At size 110 the tip spans about 39 to 102
  // and the case 1 to 69, which leaves the top 33 units of copper in sight.
  Piece(b, icon, {w / 2.0f, size * 0.32f}, {w, size * 0.62f}, kBrass)
      .SetShape(bp::ui::UiShape::RoundedRectangle, w * 0.2f);
  // A tenth wider than the case, so the base sticks out a little past the holder on both sides.
  Piece(b, icon, {w / 2.0f, size * 0.06f}, {w * 1.1f, size * 0.1f}, kGoldDeep)
      .SetShape(bp::ui::UiShape::RoundedRectangle, size * 0.03f);
  return icon;
}

bp::GameObject& CoinIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                         float size) {
  bp::GameObject& icon = Holder(b, parent, centre, {size, size}, "CoinIcon");
  Piece(b, icon, {size / 2.0f, size / 2.0f}, {size, size}, kGoldDeep, bp::ui::UiShape::Circle);
  // The face sits slightly above the middle: it spans 0.12 to 0.96 of the height, so the darker
  // rim is thicker below than above and reads as the coin's edge.
  Piece(b, icon, {size / 2.0f, size * 0.54f}, {size * 0.84f, size * 0.84f}, kGold,
        bp::ui::UiShape::Circle);
  Piece(b, icon, {size / 2.0f, size * 0.54f}, {size * 0.16f, size * 0.46f}, kGoldDeep);
  return icon;
}

bp::GameObject& ShieldIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                           float size) {
  bp::GameObject& icon = Holder(b, parent, centre, {size, size}, "ShieldIcon");
  Piece(b, icon, {size / 2.0f, size * 0.62f}, {size * 0.9f, size * 0.7f}, kShieldBlue)
      .SetShape(bp::ui::UiShape::RoundedRectangle, size * 0.18f);
  // Forms the lower end of the shield: the rectangle stops at 0.27 of the height and the circle
  // reaches down to 0.05. Both have the same colour, so no seam shows.
  Piece(b, icon, {size / 2.0f, size * 0.36f}, {size * 0.62f, size * 0.62f}, kShieldBlue,
        bp::ui::UiShape::Circle);
  Piece(b, icon, {size / 2.0f, size * 0.56f}, {size * 0.14f, size * 0.5f}, bp::ui::kWhite);
  return icon;
}

bp::GameObject& EggIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                        float size) {
  const float w = size * 0.74f;
  bp::GameObject& icon = Holder(b, parent, centre, {w, size}, "EggIcon");
  // A radius of half the width rounds the top and bottom completely, leaving short straight sides
  // between them.
  Piece(b, icon, {w / 2.0f, size / 2.0f}, {w, size}, kEggShell)
      .SetShape(bp::ui::UiShape::RoundedRectangle, w * 0.5f);
  Piece(b, icon, {w * 0.36f, size * 0.66f}, {w * 0.2f, size * 0.22f}, bp::ui::kWhite)
      .SetShape(bp::ui::UiShape::RoundedRectangle, w * 0.1f);
  return icon;
}

bp::GameObject& BallIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                         float size) {
  bp::GameObject& icon = Holder(b, parent, centre, {size, size}, "BallIcon");
  Piece(b, icon, {size / 2.0f, size / 2.0f}, {size, size}, bp::ui::kWhite, bp::ui::UiShape::Circle);
  Piece(b, icon, {size / 2.0f, size / 2.0f}, {size * 0.34f, size * 0.34f}, screens::kInk,
        bp::ui::UiShape::Circle);
  // Patch centres as fractions of the size: two mirrored pairs and one at the top, spread around
  // the central patch.
  for (const Vec2 at : {Vec2{0.16f, 0.62f}, Vec2{0.84f, 0.62f}, Vec2{0.3f, 0.14f},
                        Vec2{0.7f, 0.14f}, Vec2{0.5f, 0.92f}}) {
    Piece(b, icon, at * size, {size * 0.18f, size * 0.18f}, screens::kInk, bp::ui::UiShape::Circle);
  }
  return icon;
}

bp::GameObject& SkullIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                          float size) {
  bp::GameObject& icon = Holder(b, parent, centre, {size, size}, "SkullIcon");
  // The width and height differ, 0.84 against 0.8, so the circle shape comes out as a slightly
  // flattened oval.
  Piece(b, icon, {size / 2.0f, size * 0.58f}, {size * 0.84f, size * 0.8f}, kBone,
        bp::ui::UiShape::Circle);
  Piece(b, icon, {size / 2.0f, size * 0.2f}, {size * 0.5f, size * 0.32f}, kBone)
      .SetShape(bp::ui::UiShape::RoundedRectangle, size * 0.08f);
  for (const float x : {0.32f, 0.68f}) {
    Piece(b, icon, {size * x, size * 0.56f}, {size * 0.24f, size * 0.26f}, screens::kInk,
          bp::ui::UiShape::Circle);
  }
  // Dark strips over the jaw, added after it; they end at 0.06 of the height, just above the jaw's
  // lower edge at 0.04.
  for (const float x : {0.4f, 0.5f, 0.6f}) {
    Piece(b, icon, {size * x, size * 0.14f}, {size * 0.05f, size * 0.16f}, screens::kInk);
  }
  return icon;
}

bp::GameObject& PlayIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                         float size) {
  bp::GameObject& icon = Holder(b, parent, centre, {size, size}, "PlayIcon");
  // Three thick strokes with round ends make the corners soft.
  const float stroke = size * 0.16f;
  const float left = size * 0.2f;
  const float tip = size * 0.89f;
  const float half = size * 0.4f;
  const float middle = size / 2.0f;
  // The strokes run between the corners of a triangle. At size 100 these are (20, 10), (20, 90)
  // and (89, 50); the extra stroke width lets each round end centre on its corner.
  Piece(b, icon, {left, middle}, {stroke, 2.0f * half + stroke}, bp::ui::kWhite)
      .SetShape(bp::ui::UiShape::RoundedRectangle, stroke / 2.0f);
  // Length and slope of the two slanted sides: at size 100, across 69 and up 40 give a length of
  // about 80 and an angle of about 30 degrees.
  const float side = std::hypot(tip - left, half);
  const float degrees = std::atan2(half, tip - left) * bp::kRadToDeg;
  for (const float dir : {1.0f, -1.0f}) {
    // Centred halfway between a left corner and the tip, at (54.5, 70) and (54.5, 30) for size
    // 100.
    bp::ui::Image& edge = Piece(b, icon, {(left + tip) / 2.0f, middle + dir * half / 2.0f},
                                {side + stroke, stroke}, bp::ui::kWhite);
    edge.SetShape(bp::ui::UiShape::RoundedRectangle, stroke / 2.0f);
    screens::PivotAtCentre(edge.Owner());
    // The upper side falls towards the tip and the lower one rises to it, hence the opposite
    // signs; turning about the middle keeps both ends on their corners.
    edge.Owner().GetComponent<bp::ui::RectTransform>()->SetRotation(-dir * degrees);
  }
  return icon;
}

bp::GameObject& TouchIcon(screens::ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                          float size) {
  bp::GameObject& icon = Holder(b, parent, centre, {size, size}, "TouchIcon");
  // The outer disc is white at about 38 percent opacity, so the scene shows through around the
  // solid disc of half its size.
  Piece(b, icon, {size / 2.0f, size / 2.0f}, {size, size}, bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0x60),
        bp::ui::UiShape::Circle);
  Piece(b, icon, {size / 2.0f, size / 2.0f}, {size * 0.5f, size * 0.5f}, bp::ui::kWhite,
        bp::ui::UiShape::Circle);
  return icon;
}

}  // namespace content::hud
