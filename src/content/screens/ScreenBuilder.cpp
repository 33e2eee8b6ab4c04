/*
 * Makes the UI elements that the game's screens are composed of. Element turns a centre and a size
 * into a rectangle in the parent's frame; the other builders start from it and add graphics, and
 * Button stacks a Card, a click component and a Label. The references handed back point at live
 * components, so a caller can go on to restyle them or add listeners. Press behaviour is separate
 * and is applied to a finished button.
 */
#include "content/screens/ScreenBuilder.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"

namespace content::screens {

using bp::ui::HorizontalAlign;
using bp::ui::VerticalAlign;

// The anchored position is where the pivot lies, so it must shift with it: for a 700 x 160 element
// with its pivot at (0, 0) it moves by (350, 80). With the pivot already central the shift is
// zero, so a second call changes nothing.
void PivotAtCentre(bp::GameObject& element) {
  auto* place = element.GetComponent<bp::ui::RectTransform>();
  place->SetAnchoredPosition(place->AnchoredPosition() +
                             (bp::Vec2(0.5f) - place->Pivot()) * place->SizeDelta());
  place->SetPivot(bp::Vec2(0.5f));
}

void ShrinksWhenPressed(bp::ui::Button& button) {
  constexpr float kPressedScale = 0.92f;
  PivotAtCentre(button.Owner());
  button.SetTransition(bp::ui::Selectable::Transition::Scale);
  button.SetPressedScale(kPressedScale);
}

// Call it once per button: each call adds another listener, and a second would double the click.
void PressesVisibly(bp::ui::Button& button) {
  ShrinksWhenPressed(button);
  button.onClick.AddListener(Core::Audio::TapFeedback);
}

bp::GameObject& ScreenBuilder::Element(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size,
                                       const std::string& name) {
  return bp::ui::CreateElement(scene_, parent, {centre - size / 2.0f, centre + size / 2.0f}, name);
}

bp::GameObject& ScreenBuilder::Stretched(bp::GameObject& parent, const std::string& name) {
  bp::GameObject& element = Element(parent, bp::Vec2(0.0f), bp::Vec2(0.0f), name);
  element.GetComponent<bp::ui::RectTransform>()->SetAnchors(bp::Vec2(0.0f), bp::Vec2(1.0f));
  return element;
}

bp::ui::Text& ScreenBuilder::Label(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size,
                                   std::string text, float fontSize, bp::ui::Color color) {
  auto& label = Element(parent, centre, size, "Label").AddComponent<bp::ui::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
  // Otherwise the text lying over a button's face could take the tap meant for the button.
  label.SetRaycastTarget(false);
  return label;
}

bp::ui::Image& ScreenBuilder::Card(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size,
                                   bp::ui::Color color, const std::string& name) {
  auto& image = Element(parent, centre, size, name).AddComponent<bp::ui::Image>();
  image.SetColor(color);
  // Half the shorter side gives fully round ends, and a circle when the card is square.
  image.SetShape(bp::ui::UiShape::RoundedRectangle, std::min(size.x, size.y) / 2.0f);
  return image;
}

LabelledButton ScreenBuilder::Button(bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size,
                                     bp::ui::Color color, const std::string& text, float fontSize,
                                     bp::ui::Color textColor) {
  auto& face = Card(parent, centre, size, color, "Button");
  auto& button = face.Owner().AddComponent<bp::ui::Button>();
  // The label is a child of the face, so its centre is given in the face's frame: (350, 80) on a
  // 700 x 160 button, wherever that button stands.
  return {button, Label(face.Owner(), size / 2.0f, size, text, fontSize, textColor)};
}

}  // namespace content::screens
