/*
 * Turns the ranking into a filled board. Fill unpacks the stack and finds the player's index, and
 * BindData does the rest: header, card size, then the rows. Index 0 is a win; any other index,
 * including -1 for an absent player, shows the lost header.
 */
#include "gameui/LeaderboardCanvas.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ShownName.h"
#include "core/TextUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

namespace {

void ShowPicture(const LeaderboardCanvas::HeaderPicture& picture, bool shown) {
  if (auto* emblem = picture.emblem.Get()) emblem->SetActive(shown);
}

// The row a name stands in: its place goes with it.
bp::GameObject& RowOf(bp::ui::Text& name) {
  // Falls back to the name's own object when it has no parent.
  bp::Transform* row = name.GetTransform().Parent();
  return row ? row->Object() : name.Owner();
}

}  // namespace

std::string PlaceText(int place) {
  return fmt::format("{0}<size=-40>{1}</size>", place,
                     Core::Utils::tamsel::MiscUtils::GetOrdinal(place));
}

void LeaderboardCanvas::Fill(std::stack<std::string> players) {
  std::vector<std::string> names;
  // The top of the stack is first place, so popping into the vector puts it at index 0.
  for (; !players.empty(); players.pop()) names.push_back(players.top());
  const auto own = std::ranges::find(names, GameDataX::PlayerData::PlayerName());
  const int index = own == names.end() ? -1 : static_cast<int>(own - names.begin());
  BindData(index, names);
}

void LeaderboardCanvas::BindData(int playerIndex, const std::vector<std::string>& playerNames) {
  const bool won = playerIndex == 0;
  if (auto* text = headerText.Get()) {
    text->SetText(won ? "<b>VICTORY!</b>" : "<b>YOU\nLOST</b>");
    text->SetLineSpacing(won ? 0.0f : kLostLineSpacing);
  }
  const HeaderPicture& picture = won ? winSprite : lostSprite;
  if (auto* ribbon = header.Get()) ribbon->SetColor(picture.color);
  ShowPicture(winSprite, won);
  ShowPicture(lostSprite, !won);
  // Names beyond the available rows are not shown, so they must not add to the card's height.
  FitBoard(std::min(rankingsNames.size(), playerNames.size()));
  for (std::size_t i = 0; i < rankingsNames.size(); ++i) {
    auto* name = rankingsNames[i].Get();
    if (!name) continue;
    const bool filled = i < playerNames.size();
    RowOf(*name).SetActive(filled);
    if (!filled) continue;
    // An index of -1 matches no row, which leaves each name white.
    name->SetColor(static_cast<int>(i) == playerIndex ? kPlayerColor : bp::ui::kWhite);
    name->SetText(Core::Utils::tamsel::StringExtensions::NameAsRichText(playerNames[i]));
  }
}

void LeaderboardCanvas::FitBoard(std::size_t rows) const {
  auto* card = board.Get();
  if (!card) return;
  const bp::Vec2 size = card->SizeDelta();
  const float above = 1.0f - card->Pivot().y;
  // Resizing works around the pivot, so the top edge is noted first and the position then
  // corrected. With pivot 0.5, position 0 and height 600 the top is 300; 4 rows of 80 with padding
  // 20 make 360, and the new position is 300 - 180 = 120.
  const float top = card->AnchoredPosition().y + above * size.y;
  const float height = static_cast<float>(rows) * rowHeight + 2.0f * boardPadding;
  card->SetSizeDelta({size.x, height});
  card->SetAnchoredPosition({card->AnchoredPosition().x, top - above * height});
}
