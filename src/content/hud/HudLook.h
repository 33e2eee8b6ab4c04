#pragma once
// The HUD's palette, sizes and drawn icons. Sizes are reference units (1125 x 2436): at
// 540 x 1170 a 64-unit number is still about 31 px tall, readable at arm's length.

#include "content/screens/ScreenBuilder.h"
#include "platform/ui/UiTypes.h"

namespace content::hud {

inline const bp::ui::Color kBrass = bp::ui::Rgba8(0xF2, 0xB8, 0x3A);
inline const bp::ui::Color kCopper = bp::ui::Rgba8(0xC8, 0x6B, 0x3C);
inline const bp::ui::Color kGold = bp::ui::Rgba8(0xFF, 0xC8, 0x2E);
inline const bp::ui::Color kGoldDeep = bp::ui::Rgba8(0xE0, 0x9A, 0x10);
inline const bp::ui::Color kShieldBlue = bp::ui::Rgba8(0x4D, 0xA6, 0xFF);
inline const bp::ui::Color kBone = bp::ui::Rgba8(0xF4, 0xF1, 0xEA);
inline const bp::ui::Color kEggShell = bp::ui::Rgba8(0xFF, 0xE9, 0xC7);
inline const bp::ui::Color kShade = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xB0);
inline const bp::ui::Color kPlate = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0x99);

// How far the dark rim of a text over the scene reaches, in distance-field values: about a
// tenth of the letters' height.
inline constexpr float kRimDepth = 0.28f;

// Clear of a notch at the top and rounded corners at the bottom on every phone we target.
inline constexpr float kSafeTop = 2436.0f - 150.0f;
inline constexpr float kSafeSide = 60.0f;
inline constexpr float kSafeBottom = 110.0f;

// Icons built of our own rounded shapes, centred at `centre`, `size` tall.
bp::GameObject& BulletIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                           float size);
bp::GameObject& CoinIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                         float size);
bp::GameObject& ShieldIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                           float size);
bp::GameObject& SkullIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                          float size);
bp::GameObject& EggIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                        float size);
bp::GameObject& BallIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                         float size);
// A rounded triangle pointing right, for the buttons that start a level.
bp::GameObject& PlayIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                         float size);
// A pointing fingertip and its ring, the hint graphics' cursor.
bp::GameObject& TouchIcon(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                          float size);

}  // namespace content::hud
