/*
 * Builds the list from templates, one name at a time. Stack places each new piece under the last
 * by a running height, while the row count supplies the place number. Neither is reset here, so a
 * second Fill continues below the first with the next place.
 */
#include "gameui/Leaderboard.h"

#include "core/ShownName.h"
#include "gameui/LeaderboardCanvas.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

void LeaderboardElement::Set(const std::string& name, int place,
                             std::optional<bp::ui::Color> color) {
  if (auto* text = nameTxt.Get()) {
    text->SetText(Core::Utils::tamsel::StringExtensions::NameAsRichText(name));
  }
  if (auto* text = placeTxt.Get()) text->SetText(PlaceText(place));
  // Without a colour, the place text keeps the one it has.
  if (color) SetPlaceColor(*color);
}

void LeaderboardElement::SetPlaceColor(bp::ui::Color color) {
  if (auto* text = placeTxt.Get()) text->SetColor(color);
}

void LeaderboardElement::SetBackGroundEnabled(bool value) {
  if (auto* image = bg.Get()) image->SetEnabled(value);
}

void Leaderboard::Fill(std::stack<std::string> names) {
  for (bool first = true; !names.empty(); names.pop(), first = false) {
    if (!first && separatorTemplate) Stack(separatorTemplate);
    Insert(names.top());
  }
}

void Leaderboard::Insert(const std::string& name) {
  if (!rowTemplate) return;
  auto* row = Stack(rowTemplate).GetComponent<LeaderboardElement>();
  // Counted before the element check, so a row without a LeaderboardElement still takes up its
  // place.
  count_ += 1;
  if (!row) return;
  row->Set(name, count_);
  // The player is recognised by name alone, so an equal name gets the same look.
  if (name == GameDataX::PlayerData::PlayerName()) {
    row->SetPlaceColor(mainPlayerColor);
  } else {
    row->SetBackGroundEnabled(false);
  }
}

// Under the last one made, its top at the container's top.
bp::GameObject& Leaderboard::Stack(const bp::Template& build) {
  bp::GameObject* container = layoutGroup.Get();
  bp::GameObject& made = bp::Instantiate(build, bp::Vec3(0.0f), bp::IdentityRotation(),
                                         container ? &container->GetTransform() : nullptr);
  if (auto* place = made.GetComponent<bp::ui::RectTransform>()) {
    place->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    place->SetPivot({0.5f, 1.0f});
    // Offsets go down from the top: after a row 80 high and a separator 10 high, the next row sits
    // at -90.
    place->SetAnchoredPosition({0.0f, -filledHeight_});
    filledHeight_ += place->SizeDelta().y;
  }
  return made;
}
