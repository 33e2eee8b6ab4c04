// The outfit screen, the outfit popup while its bar fills and the party house while a prop
// swaps, drawn by the real renderer through the real scenes. With BP_SHOTS_DIR set, each
// frame is also written there as a PNG to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "ScenarioFixture.h"
#include "content/hud/ClothRewardPanel.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Png.h"
#include "platform/render/RenderService.h"
#include "progress/GameDataX.h"
#include "progress/OutfitContainer.h"
#include "tournament/ClothRewardController.h"
#include "tournament/OutfitCanvas.h"
#include "tournament/PartyHouseCanvas.h"
#include "tournament/PropUpgradeButton.h"
#include "tournament/UpgradableProp.h"

namespace bp::test {
namespace {

// Must be the first base of the fixture below: bases are built in order and destroyed in reverse,
// so the GL context exists before the engine in `ScenarioFixture` and outlives it. Inside, `error`
// stands before `context` because `Create` writes into it while `context` is being initialised.
struct Context {
  Context() : context(OffscreenContext::Create(GlApi::Desktop, error)) {}
  std::string error;
  std::unique_ptr<OffscreenContext> context;
};

// Quantised to 4 bits a channel, so that shading steps of one colour count once.
int DistinctColours(const Image& image) {
  // Packs the top four bits of red, green and blue into one 12-bit key and ignores alpha. So (255,
  // 128, 16) and (250, 130, 20) both give 15, 8, 1, which is 3969, and count once. An empty image
  // counts 0 and fails any lower bound.
  std::set<int> colours;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    colours.insert((image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 |
                   (image.rgba[i + 2] >> 4));
  }
  return static_cast<int>(colours.size());
}

class EconomyScreenshotTest : public Context, public ScenarioFixture {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 1170;

  void SetUp() override {
    // A machine that gives no GL context skips the test, while a context without a renderer fails
    // it. Either way the body does not run, but gtest still calls `TearDown`, even though
    // `StartGame` was never reached.
    if (!context) GTEST_SKIP() << error;
    std::string problem;
    auto renderer = GlRenderer::Create({.offscreen = true}, problem);
    ASSERT_NE(renderer, nullptr) << problem;
    // The engine owns the service; `render` only borrows it and stays null when the set-up stops
    // earlier.
    render = &engine.AddService<RenderService>(std::move(renderer), PixelSize{kWidth, kHeight});
    engine.AddService<CameraBrain>();
    StartGame();
  }
  void TearDown() override {
    ScenarioFixture::TearDown();
    // The GL objects go with the engine, before the context.
  }

  Image Shot(const std::string& name) {
    // Each shot moves the game on by one frame, which counts towards the timing of the tests that
    // catch an animation half way.
    Step();
    Image image;
    // A failed read does not stop the test here; the caller gets whatever is in `image`.
    EXPECT_TRUE(render->Backend().ReadPixels(image));
    if (const char* folder = std::getenv("BP_SHOTS_DIR")) {
      WritePng(std::string(folder) + "/" + name + ".png", image);
    }
    return image;
  }

  RenderService* render = nullptr;
};

TEST_F(EconomyScreenshotTest, TheMenuShowsTheEntriesOfTheOutfitsAndTheHouse) {
  Step(30);
  for (const char* entry : {"OUTFITSButton", "HOUSEButton"}) {
    const GameObject* button = FindObject(entry);
    ASSERT_NE(button, nullptr) << entry;
    EXPECT_TRUE(button->ActiveInHierarchy()) << entry;
  }
  EXPECT_GT(DistinctColours(Shot("menu")), 60);
}

TEST_F(EconomyScreenshotTest, ThePartyHouseMidUpgradeShowsTheRoomAndTheSwappingProp) {
  // The purse is filled before the canvas is shown, so that the press on the sofa's button below
  // can start an upgrade.
  GameDataX::PlayerData::SetMoney(5000);
  auto* canvas = FindFirst<PartyHouseCanvas>(true);
  ASSERT_NE(canvas, nullptr);
  canvas->Show(true);
  Step(60);
  const Image room = Shot("party_house");
  EXPECT_GT(DistinctColours(room), 60) << "a furnished room, not a blank frame";
  PropUpgradeButton* sofa = nullptr;
  for (auto* button : FindAll<PropUpgradeButton>()) {
    if (button->type == PropType::Sofa) sofa = button;
  }
  ASSERT_NE(sofa, nullptr);
  ASSERT_TRUE(Press(&sofa->Owner()));
  // The 40 frames must end inside the swap, or `IsUpgrading` is already false. The level reads 1
  // while the swap still runs, so it does not wait for the animation.
  Step(40);
  EXPECT_TRUE(PropUpgradeButton::IsUpgrading());
  const Image swapping = Shot("party_house_upgrading");
  EXPECT_GT(DistinctColours(swapping), 60);
  EXPECT_EQ(UpgradableProp::GetPropLevel(PropType::Sofa), 1);
}

TEST_F(EconomyScreenshotTest, TheOutfitScreenShowsThePlayersCharacter) {
  auto* screen = FindFirst<OutfitCanvas>(true);
  ASSERT_NE(screen, nullptr);
  const auto* catalogue = OutfitContainer::Instance();
  // Unlocking is not claiming: the outfit reached by one step of the cycle below must still be
  // greyed. The unlock is set before the screen is shown.
  GameDataX::OutfitProgress::SetOutfitUnlocked(*catalogue->GetItemOfIndex(1));
  screen->Show(true);
  Step(60);
  EXPECT_GT(DistinctColours(Shot("outfit_screen")), 60);
  screen->CycleThroughOutfits(true);
  Step(10);
  EXPECT_TRUE(screen->greyTint->ActiveSelf()) << "greyed until claimed";
  EXPECT_GT(DistinctColours(Shot("outfit_screen_unclaimed")), 60);
}

TEST_F(EconomyScreenshotTest, TheOutfitPopupMidFillAndUnlocked) {
  GameDataX::OutfitProgress::SetUnlockPercentageOfNext(50.0f);
  auto* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  ui->ActivateGroup(UIGroupController::Group::ClothingRewardPanel);
  Step(20);
  ASSERT_TRUE(content::hud::StartClothReward(UIGroupController::Group::ClothingRewardPanel, 50.0f));
  // At 60 frames a second this is 0.75 s into the fill. The upper bound of 0.9 proves that the
  // picture below is taken before the bar is full; a change to the fill's speed needs a new count
  // here.
  Step(45);
  const float fill = ClothRewardController::Instance()->ShownFill();
  EXPECT_GT(fill, 0.4f);
  EXPECT_LT(fill, 0.9f);
  EXPECT_GT(DistinctColours(Shot("outfit_popup")), 40);
  // Two more seconds let the fill end, after which the object for claiming must be active.
  Step(120);
  EXPECT_TRUE(ClothRewardController::Instance()->claimOBJ->ActiveSelf()) << "90 % reached 100";
  Shot("outfit_popup_unlocked");
}

}  // namespace
}  // namespace bp::test
