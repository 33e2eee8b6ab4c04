// The money's screens drawn by the GL backend at the phone's size, through the real scenes:
// coins in flight to the level end's counter, the multi-shot panel, the triple-money offer
// and the shot bonus labels. Set BP_MONEY_TEST_PNG to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TestFontLoader.h"
#include "WinFixture.h"
#include "content/hud/X3Offer.h"
#include "core/EventBroker.h"
#include "core/MoneyEvents.h"
#include "gameui/MoneyAnimation.h"
#include "gameui/MoneyBonusDisplayer.h"
#include "gameui/MultiShootUnlockPanel.h"
#include "gameui/RateUsPopup.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Png.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"
#include "progress/MoneyInFlight.h"
#include "support/GlFixture.h"

namespace bp::test {
namespace {

using Group = UIGroupController::Group;

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

class MoneyScreenshotTest : public OffscreenContextHolder, public WinFixture {
 protected:
  MoneyScreenshotTest(int gamesWonBefore, int shootingMode)
      : WinFixture(gamesWonBefore, shootingMode) {}

  void SetUp() override {
    if (!context) GTEST_SKIP() << contextError;
    std::string error;
    auto renderer = GlRenderer::Create({.offscreen = true, .samples = 4}, error);
    ASSERT_NE(renderer, nullptr) << error;
    engine.AddService<CameraBrain>();
    render = &engine.AddService<RenderService>(std::move(renderer), PixelSize{kWidth, kHeight});
    // Only the frames asked for are drawn: the tournament before them plays at full speed.
    render->SetDrawOnlyScreenshots(true);
    ui::Ui().SetTextLayouter(std::make_shared<ui::SdfTextLayouter>(ui::test::LoadNotoFonts));
  }

  // Draws the next frame, keeping it as `name`.png when asked to.
  Image Shot(const std::string& name) {
    const char* folder = std::getenv("BP_MONEY_TEST_PNG");
    render->RequestScreenshot(folder ? std::string(folder) + "/" + name + ".png"
                                     : ::testing::TempDir() + "money_" + name + ".png");
    Step();
    Image image;
    EXPECT_TRUE(render->Backend().ReadPixels(image));
    return image;
  }
  // The colour at the centre of `element` on the screen (screen pixels from the bottom left).
  static Color ColourAt(const Image& image, const GameObject& element) {
    const Vec2 centre = element.GetComponent<ui::RectTransform>()->Frame().ScreenBounds().Center();
    return image.At(static_cast<int>(centre.x), image.height - 1 - static_cast<int>(centre.y));
  }
  static bool IsGold(Color c) { return c.r > 0.8f && c.g > 0.5f && c.b < 0.35f; }
  // The rating prompt of the early wins has tests of its own; here it is declined at once.
  static void DeclineTheRatingPrompt() {
    if (auto* prompt = FindFirst<RateUsPopup>()) prompt->OnClickNo();
  }

  RenderService* render = nullptr;
};

class CoinsScreenshotTest : public MoneyScreenshotTest {
 protected:
  CoinsScreenshotTest() : MoneyScreenshotTest(4, 1) {}
};

TEST_F(CoinsScreenshotTest, CoinsFlyOverTheLevelEndToItsCounter) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  const MoneyAnimation* coins = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    DeclineTheRatingPrompt();
    coins = FindFirst<MoneyAnimation>();
    return coins && coins->CoinsInFlight() >= 4;
  }));
  const Image image = Shot("coins_in_flight");
  int gold = 0;
  for (const Transform* child : coins->Owner().GetTransform().Children()) {
    if (child->Object().Name() == "Coin") gold += IsGold(ColourAt(image, child->Object())) ? 1 : 0;
  }
  EXPECT_GE(gold, 3) << "the coins are drawn over the level end";
  EXPECT_GT(MoneyInFlight::Amount(), 0);
}

TEST_F(CoinsScreenshotTest, ShotBonusLabelsRiseOverTheShootingScreen) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(StepUntil(
      [] {
        DeclineTheRatingPrompt();
        const auto* ui = UIManager::Instance();
        return ui && ui->uiGroupController.ActiveGroup() == Group::Shooting;
      },
      30.0));
  Step(30);
  Core::Events::EventBroker::Publish(MainGame::Money::ShotBonusGained{30, true});
  Step(10);
  Core::Events::EventBroker::Publish(MainGame::Money::ShotBonusGained{30, true});
  Step(8);
  const Image image = Shot("shot_bonus");
  int gold = 0;
  for (const MoneyBonus* label : FindAll<MoneyBonus>()) {
    // Its coin, the first of its parts.
    gold += IsGold(ColourAt(image, label->GetTransform().Children().front()->Object())) ? 1 : 0;
  }
  EXPECT_EQ(gold, 2) << "both labels drawn";
}

TEST_F(CoinsScreenshotTest, TheTripleMoneyOfferReadsAtAGlance) {
  StartGame();
  StepUntil([] {
    DeclineTheRatingPrompt();
    return !FindFirst<RateUsPopup>();
  });
  UIManager& ui = *UIManager::Instance();
  content::screens::ScreenBuilder b(ui.Owner().GetScene());
  auto& screen = ui.uiGroupController.GetCanvasGroup(UIGroup::HomeScreen).Owner();
  // Beside where the weapon card stands in the layout of one weapon.
  content::hud::BuildX3Offer(b, screen, {300.0f, 1150.0f}, ui, UIGroup::HomeScreen);
  Step(40);
  Shot("x3_offer");
}

class MultiShotScreenshotTest : public MoneyScreenshotTest,
                                public ::testing::WithParamInterface<int> {
 protected:
  MultiShotScreenshotTest() : MoneyScreenshotTest(GetParam(), 2) {}
};

TEST_P(MultiShotScreenshotTest, TheMultiShotPanelFillsItsBar) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  const MultiShootUnlockPanel* panel = nullptr;
  StepUntil([] {
    DeclineTheRatingPrompt();
    return FindFirst<MultiShootUnlockPanel>() && !FindFirst<RateUsPopup>();
  });
  ASSERT_TRUE(StepUntil([&] {
    panel = FindFirst<MultiShootUnlockPanel>();
    return panel && panel->progressText && !panel->progressText->GetText().empty();
  }));
  if (GetParam() == 2) {
    ASSERT_TRUE(StepUntil([&] { return panel->doneButton->ActiveInHierarchy(); }));
    Step(40);
  } else {
    // Mid-fill for the first win; the second's bar has stopped.
    Step(GetParam() == 0 ? 8 : 28);
  }
  const Image image = Shot("multi_shot_" + std::to_string(GetParam() + 1));
  // A fifth of the way along the bar: gold once a win is in it.
  const ui::UiRect bar =
      panel->progressFiller->GetComponent<ui::RectTransform>()->Frame().ScreenBounds();
  const Color fifth = image.At(static_cast<int>(bar.min.x + bar.Width() / 5.0f),
                               image.height - 1 - static_cast<int>(bar.Center().y));
  EXPECT_EQ(IsGold(fifth), GetParam() > 0);
}

INSTANTIATE_TEST_SUITE_P(Wins, MultiShotScreenshotTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace bp::test
