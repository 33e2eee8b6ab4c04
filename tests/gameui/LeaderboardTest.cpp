/*
 * Fills the ranking and record views from finishing orders and stored figures, then reads back
 * texts, colours and visibility. The player is recognised by name: the fixture stores Guest, and
 * the row with that name gets the highlight and decides the verdict. Orders arrive as a stack with
 * the winner on top. The views are wired by hand, since no scene file supplies their parts, and
 * the fixture keeps the player's data in a memory store that lasts for one test.
 */
#include "gameui/Leaderboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameui/LeaderboardCanvas.h"
#include "gameui/LevelCompletedCanvas.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/text/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "progress/GameDataX.h"
#include "progress/PlayerStats.h"
#include "support/EngineFixture.h"

namespace {

// What a reader would see, without the tags, so that tests of wording do not depend on styling.
std::string Plain(const bp::ui::Text& text) {
  return bp::text::ParseRichText(text.GetText()).PlainText();
}

class LeaderboardTest : public bp::test::EngineFixture {
 protected:
  void SetUp() override {
    // GameDataX is shared by the whole program, so each test points it at its own store before the
    // name is written.
    GameDataX::SetStore(&store);
    GameDataX::PlayerData::SetPlayerName("Guest");
  }
  void TearDown() override {
    // The engine goes first, while the store is still set, so that objects being taken down can
    // still reach it. The pointer is then cleared before the store itself is destroyed with the
    // fixture.
    EngineFixture::TearDown();
    GameDataX::SetStore(nullptr);
  }
  bp::ui::Text& TextUnder(bp::GameObject& parent, const char* name) {
    bp::GameObject& object =
        bp::ui::CreateElement(parent.GetScene(), parent, {{0, 0}, {400, 80}}, name);
    return object.AddComponent<bp::ui::Text>();
  }
  // Builds a board with the given number of name rows. Each verdict pairs a header colour with an
  // emblem object: green with the cup, red with the skull.
  LeaderboardCanvas& Canvas(int rows) {
    bp::GameObject& root = Create("Board");
    root.AddComponent<bp::ui::Canvas>();
    auto& board = root.AddComponent<LeaderboardCanvas>();
    board.header = &bp::ui::CreateElement(*scene, root, {{0, 0}, {900, 200}}, "Header")
                        .AddComponent<bp::ui::Image>();
    board.headerText = &TextUnder(root, "Verdict");
    board.winSprite = {bp::ui::Color(0.0f, 1.0f, 0.0f, 1.0f), &Create("Cup")};
    board.lostSprite = {bp::ui::Color(1.0f, 0.0f, 0.0f, 1.0f), &Create("Skull")};
    for (int i = 0; i < rows; ++i) {
      // Every name gets a parent of its own, because the board hides a whole row by switching off
      // that parent.
      bp::GameObject& row = bp::ui::CreateElement(*scene, root, {{0, 0}, {800, 90}}, "Row");
      board.rankingsNames.push_back(&TextUnder(row, "Name"));
    }
    return board;
  }

  bp::MemorySettingsStore store;
};

// One finishing order, best first, and what the board must show for it. Line spacing differs from
// 0 only for the header that runs over two lines.
struct Verdict {
  const char* name;
  std::vector<std::string> ranking;
  const char* header;
  float lineSpacing;
  bool cup;
  int highlighted;  // -1: none
};

TEST_F(LeaderboardTest, TheHeaderAndTheHighlightFollowThePlayersPlace) {
  const Verdict cases[] = {
      {"won", {"Guest", "Ann", "Bo"}, "VICTORY!", 0.0f, true, 0},
      {"third", {"Ann", "Bo", "Guest"}, "YOU\nLOST", LeaderboardCanvas::kLostLineSpacing, false, 2},
      {"absent", {"Ann", "Bo", "Cy"}, "YOU\nLOST", LeaderboardCanvas::kLostLineSpacing, false, -1},
  };
  for (const Verdict& test : cases) {
    SCOPED_TRACE(test.name);
    LeaderboardCanvas& board = Canvas(3);
    std::stack<std::string> players;
    // Pushed from last to first so that the winner ends on top: for Guest, Ann, Bo the stack
    // receives Bo, Ann and then Guest.
    for (auto name = test.ranking.rbegin(); name != test.ranking.rend(); ++name)
      players.push(*name);
    board.Fill(players);
    EXPECT_EQ(Plain(*board.headerText), test.header);
    EXPECT_FLOAT_EQ(board.headerText->LineSpacing(), test.lineSpacing);
    EXPECT_EQ(board.header->GetColor(), (test.cup ? board.winSprite : board.lostSprite).color);
    // Exactly one emblem may show, so both are checked in every case.
    EXPECT_EQ(board.winSprite.emblem->ActiveSelf(), test.cup);
    EXPECT_EQ(board.lostSprite.emblem->ActiveSelf(), !test.cup);
    for (int i = 0; i < 3; ++i) {
      const bp::ui::Text& name = *board.rankingsNames[static_cast<std::size_t>(i)];
      EXPECT_EQ(Plain(name), test.ranking[static_cast<std::size_t>(i)]);
      // With -1 no place matches, so all the names must be white when the player is absent.
      EXPECT_EQ(name.GetColor(),
                i == test.highlighted ? LeaderboardCanvas::kPlayerColor : bp::ui::kWhite)
          << "place " << i + 1;
    }
  }
}

TEST_F(LeaderboardTest, RowsBeyondTheFieldAreHiddenAndNamesShowAsTyped) {
  LeaderboardCanvas& board = Canvas(4);
  // Two names on four rows. The second holds a tag typed by a player, which must come out as
  // letters and not colour the name.
  board.BindData(1, {"Ann", "<color=red>Guest"});
  EXPECT_EQ(Plain(*board.rankingsNames[1]), "<color=red>Guest");
  // Filled rows stay on, and the two left over are hidden together with their parents.
  EXPECT_TRUE(board.rankingsNames[1]->GetTransform().Parent()->Object().ActiveSelf());
  EXPECT_FALSE(board.rankingsNames[2]->GetTransform().Parent()->Object().ActiveSelf());
  EXPECT_FALSE(board.rankingsNames[3]->GetTransform().Parent()->Object().ActiveSelf());
  // The same board is filled again with more names, so rows hidden before must be switched back
  // on.
  board.BindData(0, {"Guest", "Ann", "Bo", "Cy"});
  EXPECT_TRUE(board.rankingsNames[3]->GetTransform().Parent()->Object().ActiveSelf())
      << "the next tournament's larger field shows again";
}

TEST(PlaceTextTest, PlacesReadAsOrdinals) {
  // 11, 12 and 13 take th although they end in 1, 2 and 3; 21 and 102 follow their last digit
  // again.
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},
                                               {4, "4th"},   {11, "11th"}, {12, "12th"},
                                               {13, "13th"}, {21, "21st"}, {102, "102nd"}};
  for (const auto& [place, shown] : cases) {
    EXPECT_EQ(bp::text::ParseRichText(PlaceText(place)).PlainText(), shown);
  }
  // The suffix has a size tag of its own, which the comparisons above strip away.
  EXPECT_EQ(PlaceText(2), "2<size=-40>nd</size>");
}

TEST_F(LeaderboardTest, AListOfThreeHasItsPlacesAndTwoSeparators) {
  bp::GameObject& root = Create("List");
  root.AddComponent<bp::ui::Canvas>();
  auto& list = root.AddComponent<Leaderboard>();
  list.layoutGroup = &bp::ui::CreateElement(*scene, root, {{0, 0}, {800, 1000}}, "Rows");
  list.mainPlayerColor = bp::ui::Color(0.0f, 0.0f, 1.0f, 1.0f);
  std::vector<LeaderboardElement*> rows;
  int separators = 0;
  // The list makes each row object and hands it over to be furnished. The elements are collected
  // in the order they are made, which is the order of places.
  list.rowTemplate = [&](bp::GameObject& row) {
    row.AddComponent<bp::ui::RectTransform>().SetSizeDelta({800.0f, 100.0f});
    auto& element = row.AddComponent<LeaderboardElement>();
    element.bg = &row.AddComponent<bp::ui::Image>();
    element.nameTxt = &TextUnder(row, "Name");
    element.placeTxt = &TextUnder(row, "Place");
    rows.push_back(&element);
  };
  // Separators are 10 units high and rows 100, which gives the offsets checked at the end.
  list.separatorTemplate = [&](bp::GameObject& line) {
    line.AddComponent<bp::ui::RectTransform>().SetSizeDelta({800.0f, 10.0f});
    ++separators;
  };
  std::stack<std::string> names;
  // Bo goes in first and Ann last, so Ann is taken off first and becomes 1st.
  for (const char* name : {"Bo", "Guest", "Ann"}) names.push(name);
  list.Fill(names);
  ASSERT_EQ(rows.size(), 3u);
  // Separators stand only between rows: three rows need two, with none after the last.
  EXPECT_EQ(separators, 2);
  EXPECT_EQ(list.Count(), 3);
  const char* places[] = {"1st", "2nd", "3rd"};
  const char* shown[] = {"Ann", "Guest", "Bo"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Plain(*rows[i]->placeTxt), places[i]);
    EXPECT_EQ(Plain(*rows[i]->nameTxt), shown[i]);
    EXPECT_EQ(rows[i]->bg->Enabled(), i == 1) << "only the player's row keeps its background";
  }
  EXPECT_EQ(rows[1]->placeTxt->GetColor(), list.mainPlayerColor);
  const auto below = [](LeaderboardElement* row) {
    return row->GetComponent<bp::ui::RectTransform>()->AnchoredPosition().y;
  };
  // Positions grow downwards as negative numbers. A row of 100 and a separator of 10 put the
  // second row at -110, and twice that puts the third at -220.
  EXPECT_FLOAT_EQ(below(rows[1]), -110.0f) << "under the first row and its separator";
  EXPECT_FLOAT_EQ(below(rows[2]), -220.0f);
}

TEST_F(LeaderboardTest, TheRecordShowsLifetimeFiguresAsWholeNumbers) {
  using Core::Statistics::PlayerStat;
  using Stats = Core::Statistics::Statistics::PlayerStats;
  // The figures are stored as floats and must be set before BindData reads them. The 2.4 shows
  // that no decimals reach the screen.
  Stats::Set(PlayerStat::Kill, 12.0f);
  Stats::Set(PlayerStat::Death, 3.0f);
  Stats::Set(PlayerStat::Win, 2.4f);
  bp::GameObject& root = Create("Record");
  root.AddComponent<bp::ui::Canvas>();
  auto& record = root.AddComponent<LevelCompletedCanvas>();
  record.deathText = &TextUnder(root, "Deaths");
  record.killText = &TextUnder(root, "Kills");
  record.trophyText = &TextUnder(root, "Trophies");
  record.BindData();
  EXPECT_EQ(record.deathText->GetText(), "3");
  EXPECT_EQ(record.killText->GetText(), "12");
  EXPECT_EQ(record.trophyText->GetText(), "2");
  EXPECT_EQ(LevelCompletedCanvas::Instance(), &record);
  // Only one record may be the instance. The Step gives the newcomer a frame to find the first one
  // and go, after which the instance must be unchanged.
  auto& second = Create("Second").AddComponent<LevelCompletedCanvas>();
  Step();
  EXPECT_EQ(LevelCompletedCanvas::Instance(), &record) << "a second record removes itself";
  (void)second;
}

}  // namespace
