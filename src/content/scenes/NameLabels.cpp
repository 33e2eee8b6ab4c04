// The name over each character's head: a small canvas anchored to the world, a dark pill
// with the name in white, so it reads over grass, sand and snow alike. From straight above,
// the names of the characters nearer the screen's bottom than the bottle go under them.

#include <cmath>
#include "characters/SeatPlacement.h"

#include "content/scenes/MainSceneParts.h"
#include "content/scenes/NameLabelSide.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"

namespace content::scenes {

namespace {

// Metres above the character's feet: the middle of head and hair.
constexpr float kHeadCentre = 1.95f;
// Metres from the head's centre to clear the widest hair style, seen from the side or above.
constexpr float kHeadClearance = 0.45f;
// Canvas units, as the screen's canvases (1125 wide).
constexpr bp::Vec2 kLabelSize{330.0f, 84.0f};
constexpr float kNameFontSize = 46.0f;
// Under every screen of the round.
constexpr int kLabelSortOrder = -10;

const bp::ui::Color kPill = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xB8);

// Fills the label; elements are placed from their parent's bottom-left corner.
bp::GameObject& Filling(bp::Scene& scene, bp::GameObject& parent, const std::string& name) {
  return bp::ui::CreateElement(scene, parent, {bp::Vec2(0.0f), kLabelSize}, name);
}

// Over the head, as seen from the side; under the character, for one seen from straight
// above nearer the screen's bottom than the bottle, where over its head would be on the
// bottle's disc.
const bp::ui::WorldAnchor kOverTheHead{
    .size = kLabelSize, .pivot = {0.5f, 0.0f}, .lift = kHeadClearance};
const bp::ui::WorldAnchor kUnderneath{
    .size = kLabelSize, .pivot = {0.5f, 1.0f}, .lift = -kHeadClearance};
// A camera looking down more steeply than this sees the circle from above.
constexpr float kTopDown = -0.8f;

}  // namespace

void NameLabelSide::OnLateFrame() {
  auto* canvas = GetComponent<bp::ui::Canvas>();
  const bp::Camera* eye = bp::Camera::Main();
  const bp::Transform* character = GetTransform().Parent();
  if (!canvas || !eye || !character) return;
  const bool fromAbove = eye->GetTransform().Forward().y < kTopDown;
  const float seenAt = eye->WorldToViewportPoint(character->Position()).y;
  const float bottleAt = eye->WorldToViewportPoint(SeatPlacement::circleCentre).y;
  const bool under = fromAbove && seenAt < bottleAt;
  if (under == under_) return;
  under_ = under;
  canvas->AnchorToWorld(under ? kUnderneath : kOverTheHead);
}

void AddNameLabel(bp::GameObject& character) {
  bp::Scene& scene = character.GetScene();
  bp::GameObject& label = scene.CreateObject("NameLabel", &character.GetTransform());
  label.GetTransform().SetLocalPosition({0.0f, kHeadCentre, 0.0f});
  auto& canvas = label.AddComponent<bp::ui::Canvas>();
  canvas.AnchorToWorld(kOverTheHead);
  canvas.SetSortOrder(kLabelSortOrder);
  label.AddComponent<NameLabelSide>();

  auto& pill = Filling(scene, label, "Pill").AddComponent<bp::ui::Image>();
  pill.SetColor(kPill);
  pill.SetShape(bp::ui::UiShape::RoundedRectangle, kLabelSize.y / 2.0f);
  pill.SetRaycastTarget(false);

  auto& name = Filling(scene, label, "Name").AddComponent<bp::ui::Text>();
  name.SetFontSize(kNameFontSize);
  name.SetColor(bp::ui::kWhite);
  name.SetAlignment(bp::ui::HorizontalAlign::Center, bp::ui::VerticalAlign::Middle);
  name.SetWrap(false);
}

}  // namespace content::scenes
