// The end of a tournament's board: a ribbon with the verdict under its emblem, the ranking
// on a dark board in large type, and the player's lifetime record below it.

#include <fmt/format.h>

#include "content/hud/HudLook.h"
#include "content/scenes/MainSceneParts.h"
#include "content/screens/ScreenBuilder.h"
#include "gameui/Leaderboard.h"
#include "gameui/LeaderboardCanvas.h"
#include "gameui/LevelCompletedCanvas.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::scenes {

namespace {

using bp::Vec2;
using content::screens::kMiddle;
using content::screens::ScreenBuilder;

const bp::ui::Color kBoard = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xF5);
const bp::ui::Color kWinRibbon = bp::ui::Rgba8(0x2E, 0x9E, 0x5B);
const bp::ui::Color kLostRibbon = bp::ui::Rgba8(0xC9, 0x44, 0x4F);
const bp::ui::Color kRowShade = bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0x14);
constexpr int kPlaces = 10;
// The board keeps to the screen's lower half, under the verdict and the record: the podium
// stands above it. It grows downwards with the field.
constexpr float kRowHeight = 76.0f;
constexpr float kBoardPadding = 20.0f;
constexpr float kBoardTop = 1030.0f;
// Centre of the first row: 1030 - 20 - 38 = 972. The tenth lies nine row heights lower, at 288, so
// its slot ends at 250, one padding above the full board's lower edge at 230.
constexpr float kFirstRow = kBoardTop - kBoardPadding - kRowHeight / 2.0f;
// Six units lower than kRowHeight, which leaves a thin gap between neighbouring rows.
const Vec2 kRowSize{800.0f, 70.0f};

// A plain decorative card that lets touches pass. It is returned so that the caller can still give
// it a shape.
bp::ui::Image& Piece(ScreenBuilder& b, bp::GameObject& parent, Vec2 centre, Vec2 size,
                     bp::ui::Color color) {
  auto& piece = b.Card(parent, centre, size, color, "Piece");
  piece.SetRaycastTarget(false);
  return piece;
}

// A gold cup on a stem and a plinth.
bp::GameObject& Trophy(ScreenBuilder& b, bp::GameObject& parent, Vec2 centre, float size) {
  bp::GameObject& cup = b.Element(parent, centre, Vec2(size), "Trophy");
  // The two handles overlap the cup's bowl, so no gap shows at the joint: at size 100 the left one
  // spans 5 to 31 across and the bowl 20 to 80. All parts are shares of the size, so the trophy
  // scales as a whole.
  Piece(b, cup, {size * 0.18f, size * 0.7f}, {size * 0.26f, size * 0.3f}, content::hud::kGoldDeep)
      .SetShape(bp::ui::UiShape::Circle);
  Piece(b, cup, {size * 0.82f, size * 0.7f}, {size * 0.26f, size * 0.3f}, content::hud::kGoldDeep)
      .SetShape(bp::ui::UiShape::Circle);
  Piece(b, cup, {size * 0.5f, size * 0.66f}, {size * 0.6f, size * 0.6f}, content::hud::kGold)
      .SetShape(bp::ui::UiShape::RoundedRectangle, size * 0.24f);
  Piece(b, cup, {size * 0.5f, size * 0.28f}, {size * 0.12f, size * 0.24f}, content::hud::kGoldDeep);
  Piece(b, cup, {size * 0.5f, size * 0.1f}, {size * 0.46f, size * 0.14f}, content::hud::kGold)
      .SetShape(bp::ui::UiShape::RoundedRectangle, size * 0.04f);
  return cup;
}

void Header(ScreenBuilder& b, bp::GameObject& screen, LeaderboardCanvas& board) {
  auto& ribbon = b.Card(screen, {kMiddle, 1290.0f}, {960.0f, 170.0f}, kWinRibbon, "Header");
  ribbon.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
  board.header = &ribbon;
  auto& verdict =
      b.Label(ribbon.Owner(), {480.0f, 85.0f}, {900.0f, 170.0f}, "", 84.0f, bp::ui::kWhite);
  verdict.SetOutline(content::screens::kInk, 4.0f);
  board.headerText = &verdict;
  // Each verdict pairs a ribbon colour with an emblem, so the two change together. Both emblems
  // stand at the same spot, just clear of the ribbon: its top edge is at 1375 and the trophy's
  // lower edge at 1385.
  board.winSprite = {kWinRibbon, &Trophy(b, screen, {kMiddle, 1450.0f}, 130.0f)};
  board.lostSprite = {kLostRibbon, &content::hud::SkullIcon(b, screen, {kMiddle, 1450.0f}, 120.0f)};
}

// Builds a row for each possible place from the top down, with names left empty. The rows hang
// from the screen and not from the board's card, so their positions do not depend on the card's
// size.
void Ranking(ScreenBuilder& b, bp::GameObject& screen, LeaderboardCanvas& board) {
  for (int place = 1; place <= kPlaces; ++place) {
    const float y = kFirstRow - static_cast<float>(place - 1) * kRowHeight;
    // Odd places get the faint white shade and even ones a colour of all zeros, so the rows
    // alternate.
    auto& row = b.Card(screen, {kMiddle, y}, kRowSize, place % 2 ? kRowShade : bp::ui::Color(0.0f),
                       fmt::format("Place{}", place));
    row.SetShape(bp::ui::UiShape::RoundedRectangle, 24.0f);
    row.SetRaycastTarget(false);
    auto& element = row.Owner().AddComponent<LeaderboardElement>();
    element.bg = &row;
    // Large enough that the ordinal's smaller suffix still reads.
    auto& number = b.Label(row.Owner(), {90.0f, 35.0f}, {150.0f, 70.0f}, "", 68.0f);
    // Right-aligned in a box that ends at 165, while the names start at 190: ordinals of different
    // widths all end beside the name.
    number.SetAlignment(bp::ui::HorizontalAlign::Right, bp::ui::VerticalAlign::Middle);
    element.placeTxt = &number;
    auto& name = b.Label(row.Owner(), {470.0f, 35.0f}, {560.0f, 70.0f}, "", 52.0f, bp::ui::kWhite);
    name.SetAlignment(bp::ui::HorizontalAlign::Left, bp::ui::VerticalAlign::Middle);
    // A long name stays on one line instead of breaking into the row below.
    name.SetWrap(false);
    element.nameTxt = &name;
    // Follows the assignments above, so the element already has its background and both texts. The
    // first three places are gold, the rest bone.
    element.Set("", place, place <= 3 ? content::hud::kGold : content::hud::kBone);
    // Pushed in the order of places, so index 0 is the first place and index 9 the tenth.
    board.rankingsNames.push_back(&name);
  }
}

// Deaths, kills and trophies over a lifetime, each under its emblem.
LevelCompletedCanvas& Record(ScreenBuilder& b, bp::GameObject& screen) {
  // Spans 1050 to 1180, which fits between the board's top at 1030 and the ribbon's lower edge at
  // 1205. Moving any of the three needs the others checked.
  auto& plate = b.Card(screen, {kMiddle, 1115.0f}, {900.0f, 130.0f}, kBoard, "Record");
  plate.SetShape(bp::ui::UiShape::RoundedRectangle, 48.0f);
  auto& record = plate.Owner().AddComponent<LevelCompletedCanvas>();
  // Makes a number that starts as "0" beside its emblem. The box reaches from x - 15 to x + 135,
  // so 160 gives 145 to 295 and ends before the bullet at 362.
  const auto figure = [&](float x) -> bp::ui::Text& {
    return b.Label(plate.Owner(), {x + 60.0f, 65.0f}, {150.0f, 100.0f}, "0", 60.0f, bp::ui::kWhite);
  };
  content::hud::SkullIcon(b, plate.Owner(), {110.0f, 65.0f}, 76.0f);
  record.deathText = &figure(160.0f);
  content::hud::BulletIcon(b, plate.Owner(), {410.0f, 65.0f}, 96.0f);
  record.killText = &figure(450.0f);
  Trophy(b, plate.Owner(), {700.0f, 65.0f}, 86.0f);
  record.trophyText = &figure(740.0f);
  return record;
}

}  // namespace

void BuildLeaderboardScreen(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui) {
  // Height with every place filled: 10 * 76 + 2 * 20 = 800. The centre at 1030 - 400 = 630 keeps
  // the top edge at kBoardTop.
  const float tallest = kPlaces * kRowHeight + 2.0f * kBoardPadding;
  auto& card =
      b.Card(screen, {kMiddle, kBoardTop - tallest / 2.0f}, {900.0f, tallest}, kBoard, "Board");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 48.0f);
  auto& board = screen.AddComponent<LeaderboardCanvas>();
  // The canvas gets the card together with the row height and padding the rows are built with, so
  // both work from the same measures.
  board.board = card.Owner().GetComponent<bp::ui::RectTransform>();
  board.rowHeight = kRowHeight;
  board.boardPadding = kBoardPadding;
  Header(b, screen, board);
  Ranking(b, screen, board);
  ui.leaderboard = &board;
  ui.levelCompleted = &Record(b, screen);
}

}  // namespace content::scenes
