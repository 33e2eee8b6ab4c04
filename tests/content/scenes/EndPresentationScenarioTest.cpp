// The end of a tournament through the real scenes: the podium, the board and the curtain
// that covers the reload.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "core/CameraView.h"
#include "gameui/LeaderboardCanvas.h"
#include "gameui/RoundTransition.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/EquipmentManager.h"
#include "progress/GameDataX.h"
#include "tournament/CameraManager.h"
#include "tournament/PodiumCharacter.h"
#include "tournament/TournamentController.h"
#include "tournament/WinnerPodium.h"

namespace bp::test {
namespace {

// Plays a tournament to its end, won or lost, and compares what the podium and the leaderboard
// display; the last test watches one round give way to the next, frame by frame. The fixture's
// helpers read the texts on screen through Plain, which drops the markup, so they can be compared
// with stored names. Podium, Board, Highlighted and Verdict use the scene's singletons without a
// null check, so the tests wait for the board before they read it.
std::string Plain(const ui::Text* text) {
  return text ? text::ParseRichText(text->GetText()).PlainText() : "";
}

class EndPresentationScenarioTest : public ScenarioFixture {
 protected:
  // A missing UIManager counts as "not yet", so the wait can begin before the UI exists. The
  // result is false when the time runs out first.
  bool WaitForTheBoard() {
    return StepUntil([] {
      const auto* ui = UIManager::Instance();
      return ui && ui->uiGroupController.ActiveGroup() == UIGroupController::Group::Leaderboard;
    });
  }
  static std::vector<std::string> Podium() {
    const auto* podium = WinnerPodium::Instance();
    // Names come in the order first, second, third, so the list can be compared directly with the
    // top three rows of Board().
    std::vector<std::string> names;
    for (const auto& place : {podium->firsPlace, podium->secondPlace, podium->thirdPlace}) {
      names.push_back(Plain(place->nameText.Get()));
    }
    return names;
  }
  static std::vector<std::string> Board() {
    std::vector<std::string> names;
    for (const auto& name : UIManager::Instance()->leaderboard->rankingsNames) {
      // Rows that are hidden are left out, so the size of the result is the number of characters
      // ranked.
      if (name->Owner().ActiveInHierarchy()) names.push_back(Plain(name.Get()));
    }
    return names;
  }
  // The places whose names are in the player's colour.
  static std::vector<int> Highlighted() {
    // These are zero-based indices into all rows, hidden ones included: 0 is the top row and 4 the
    // fifth.
    std::vector<int> places;
    const auto& names = UIManager::Instance()->leaderboard->rankingsNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i]->GetColor() == LeaderboardCanvas::kPlayerColor) {
        places.push_back(static_cast<int>(i));
      }
    }
    return places;
  }
  static std::string Verdict() {
    return Plain(UIManager::Instance()->leaderboard->headerText.Get());
  }
  // The ASSERT leaves this helper alone, not the test that called it, which carries on with its
  // next line.
  void ExpectThePodiumOnShow() {
    auto* podium = WinnerPodium::Instance();
    ASSERT_NE(podium, nullptr);
    EXPECT_TRUE(podium->stage->ActiveInHierarchy());
    const auto* cameras = Core::CameraManager::Instance();
    EXPECT_EQ(cameras->ActiveCamera(), cameras->GetCamera(Core::CameraView::WinnerPodium));
    // The condition is never met, so this lets the full two seconds pass and gives the confetti
    // time to build up.
    StepUntil([] { return false; }, 2.0);
    int flying = 0;
    for (const auto& confetti : podium->confettis) flying += confetti->ParticleCount();
    EXPECT_GT(flying, 100) << "confetti from every cannon";
    // The sum above could come from one busy cannon, so each is also checked by itself.
    for (const auto& confetti : podium->confettis) EXPECT_GT(confetti->ParticleCount(), 0);
  }
};

TEST_F(EndPresentationScenarioTest, AWonTournamentPutsThePlayerOnTopInGold) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(ShootEveryAIOut());
  ASSERT_TRUE(WaitForTheBoard());
  ExpectThePodiumOnShow();
  const std::vector<std::string> board = Board();
  ASSERT_EQ(board.size(), 5u) << "one row per character of the field";
  EXPECT_EQ(board.front(), GameDataX::PlayerData::PlayerName());
  EXPECT_EQ(Podium(), (std::vector<std::string>{board[0], board[1], board[2]}));
  EXPECT_EQ(Verdict(), "VICTORY!");
  EXPECT_EQ(Highlighted(), std::vector<int>{0});
  // Dressed as the player is round the bottle.
  const auto* own = Player().GetComponent<Equippable::EquipmentManager>();
  const auto* gear =
      WinnerPodium::Instance()->firsPlace->GetComponent<Equippable::EquipmentManager>();
  ASSERT_NE(gear, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(gear->Clothes(), own->Clothes());
  EXPECT_EQ(gear->Hair(), own->Hair());
  EXPECT_EQ(gear->Shade(), own->Shade());
}

TEST_F(EndPresentationScenarioTest, ALostTournamentShowsTheWinnersAndThePlayersPlace) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(PlayUntilAnAIShoots());
  // The player dies while the AIs are still in, and giving up the continue makes it final. That
  // puts him fifth of five, which is index 4 in Highlighted().
  Player().Die();
  ASSERT_TRUE(GiveUpTheContinue());
  ASSERT_TRUE(WaitForTheBoard());
  ExpectThePodiumOnShow();
  const std::vector<std::string> board = Board();
  ASSERT_EQ(board.size(), 5u);
  EXPECT_EQ(board.back(), GameDataX::PlayerData::PlayerName()) << "the first one out is last";
  EXPECT_EQ(Podium(), (std::vector<std::string>{board[0], board[1], board[2]}));
  EXPECT_EQ(Verdict(), "YOU\nLOST");
  EXPECT_EQ(Highlighted(), std::vector<int>{4});
  // The winner wears what that AI wore in the round.
  const AIPlayer* winner = nullptr;
  // The winner is known just by the name on the board, so the AI is looked up by that name to
  // compare its outfit.
  for (AIPlayer* ai : FindAll<AIPlayer>(true)) {
    if (ai->Identity().name == board[0]) winner = ai;
  }
  ASSERT_NE(winner, nullptr);
  const auto* gear =
      WinnerPodium::Instance()->firsPlace->GetComponent<Equippable::EquipmentManager>();
  const auto* worn = winner->GetComponent<Equippable::EquipmentManager>();
  ASSERT_TRUE(gear && worn);
  EXPECT_EQ(gear->Clothes(), worn->Clothes());
  EXPECT_EQ(gear->Hair(), worn->Hair());
}

TEST_F(EndPresentationScenarioTest, TheRoundIsReloadedBehindTheShutCurtain) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), MainGame::Management::GameState::Hitting);
  Runner()->Die();
  const auto* curtain = FindFirst<RoundTransition>();
  ASSERT_NE(curtain, nullptr);
  // The id tells the old controller from its replacement, which an address could not do if the
  // memory were reused.
  const ObjectId before = Controller().Id();
  bool thrownAwayInSight = false;
  bool shutSeen = false;
  const bool reloaded = StepUntil([&] {
    const auto* controller = FindFirst<TournamentController>();
    // No controller, or one with another id, means the old round is gone. The flag uses |= so that
    // a single uncovered frame is remembered, and the wait ends once a new controller exists.
    if (!controller || controller->Id() != before) {
      thrownAwayInSight |= !curtain->HidesTheScreen();
      return controller != nullptr;
    }
    // Recorded while the old controller still stands, so it shows that the curtain was shut before
    // the round was thrown away.
    shutSeen |= curtain->HidesTheScreen();
    return false;
  });
  ASSERT_TRUE(reloaded);
  EXPECT_TRUE(shutSeen);
  EXPECT_FALSE(thrownAwayInSight) << "no frame without a round scene shows";
  // Both halves meet in the middle while it is shut.
  for (const char* half : {"Left", "Right"}) {
    // No frame has been stepped since the new controller was found, so the halves are still where
    // they were at that moment.
    const GameObject* panel = FindObject(half);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->GetComponent<ui::RectTransform>()->AnchoredPosition().x, 0.0f) << half;
  }
  EXPECT_TRUE(StepUntil([&] { return !curtain->HidesTheScreen(); }, 1.0))
      << "and draws apart over the new round";
  // Read on the first frame that no longer counts as hidden: by then the left half must already be
  // over 500 units from the middle, whichever way it moved.
  EXPECT_GT(std::abs(FindObject("Left")->GetComponent<ui::RectTransform>()->AnchoredPosition().x),
            500.0f);
}

}  // namespace
}  // namespace bp::test
