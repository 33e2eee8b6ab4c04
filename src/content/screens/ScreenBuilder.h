#pragma once
// Builds screens out of the UI toolkit's parts in the game's look: dark ink on light cards,
// coral for what is pressed. Positions are in reference units (1125 x 2436, origin at the
// bottom left), centres and sizes.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/UiTypes.h"

namespace bp {
class Scene;
}  // namespace bp
namespace bp::ui {
class Button;
class Image;
class Text;
}  // namespace bp::ui

namespace content::screens {

inline const bp::ui::Color kInk = bp::ui::Rgba8(0x2B, 0x2D, 0x42);
inline const bp::ui::Color kCoral = bp::ui::Rgba8(0xFF, 0x6B, 0x6B);
inline const bp::ui::Color kCard = bp::ui::Rgba8(0xFF, 0xF3, 0xE4, 0xE8);

inline constexpr float kWidth = 1125.0f;
inline constexpr float kHeight = 2436.0f;
inline constexpr float kMiddle = kWidth / 2.0f;

struct LabelledButton {
  bp::ui::Button& button;
  bp::ui::Text& label;
};

// Moves an element's pivot to its centre without moving it, so that it turns and scales
// (a press, a pop) about its middle.
void PivotAtCentre(bp::GameObject& element);
// Shrinks about its middle while held. A button taking taps through its group's OnTap
// needs no more: the group sounds an accepted tap.
void ShrinksWhenPressed(bp::ui::Button& button);
// Shrinks, and clicks and taps the hand when it takes the tap: for a button wired straight
// to its onClick.
void PressesVisibly(bp::ui::Button& button);

class ScreenBuilder {
 public:
  explicit ScreenBuilder(bp::Scene& scene) : scene_(scene) {}

  bp::GameObject& Element(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size,
                          const std::string& name);
  // Fills its parent.
  bp::GameObject& Stretched(bp::GameObject& parent, const std::string& name);
  bp::ui::Text& Label(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size, std::string text,
                      float fontSize, bp::ui::Color color = kInk);
  bp::ui::Image& Card(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size, bp::ui::Color color,
                      const std::string& name);
  // A rounded card that clicks, with its label.
  LabelledButton Button(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size, bp::ui::Color color,
                        const std::string& text, float fontSize, bp::ui::Color textColor);

 private:
  bp::Scene& scene_;
};

}  // namespace content::screens
