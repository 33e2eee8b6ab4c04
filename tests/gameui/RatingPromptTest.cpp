// The rating prompt: once, in the device's style, and never again after an answer.

#include <gtest/gtest.h>

#include "gameui/RateUsPopup.h"
#include "platform/sdk/Device.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Image.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"
#include "support/RecordingServices.h"

namespace {

using bp::test::RecordingDevice;

// The base fixture is constructed before this constructor runs, so engine objects can be created
// in it. Each test starts with one won game, no stored answer and a built but inactive prompt.
class RatingPromptTest : public bp::test::EngineFixture {
 protected:
  RatingPromptTest() {
    GameDataX::SetStore(&store);
    GameDataX::Statistics::SetGamesWon(1);
    engine.Components().BeginBuild();
    bp::GameObject& root = Create("Prompt");
    prompt = &root.AddComponent<RateUsPopup>();
    prompt->device = device;
    prompt->storeAddress = "https://store.example/app";
    prompt->yesNo = &Create("YesNo");
    prompt->stars = &Create("Stars");
    prompt->bg = &Create("Background");
    // The star row is a separate object that reaches the prompt through its popup pointer, so a
    // release on the stars can close the prompt.
    stars = &Create("Row").AddComponent<StarEnabler>();
    stars->popup = prompt;
    for (int i = 0; i < 5; ++i)
      stars->starImages.push_back(&Create("Star").AddComponent<bp::ui::Image>());
    engine.Components().EndBuild();
    // Switched off after the build, so an active prompt in a test proves that EnablePopup turned
    // it on.
    root.SetActive(false);
  }
  // The destructor body runs before the members are destroyed, so GameDataX lets go of the store
  // while it still exists.
  ~RatingPromptTest() override { GameDataX::SetStore(nullptr); }

  // Counts the enabled images themselves, independently of enabledStar, so the drag test can
  // compare both.
  int Lit() const {
    int lit = 0;
    for (const auto& star : stars->starImages) lit += star->Enabled() ? 1 : 0;
    return lit;
  }

  bp::MemorySettingsStore store;
  std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
  RateUsPopup* prompt = nullptr;
  StarEnabler* stars = nullptr;
};

TEST_F(RatingPromptTest, ShowsTheStyleTheRemoteConfigurationDecided) {
  struct Case {
    std::optional<int> stored;
    bool starsShown;
  };
  // One prompt takes all rows in turn, so each call must also undo the style before it: 1 shows
  // the stars, then 2 brings the yes/no form back. The absent value has to come first, because a
  // later Set stays in the store.
  for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
    if (c.stored) GameDataX::Set(SettingsKeys::ShowAppRatingPopup, *c.stored);
    prompt->EnablePopup();
    EXPECT_TRUE(prompt->Owner().ActiveSelf());
    EXPECT_EQ(prompt->stars->ActiveSelf(), c.starsShown) << c.stored.value_or(-1);
    EXPECT_EQ(prompt->yesNo->ActiveSelf(), !c.starsShown) << c.stored.value_or(-1);
    EXPECT_TRUE(prompt->bg->ActiveSelf());
  }
}

TEST_F(RatingPromptTest, IsAskedAfterTheFirstWonGameUntilAnsweredInEitherStyle) {
  GameDataX::Statistics::SetGamesWon(0);
  EXPECT_FALSE(RateUsPopup::ShouldShow());
  GameDataX::Statistics::SetGamesWon(1);
  EXPECT_TRUE(RateUsPopup::ShouldShow());
  prompt->EnablePopup();
  prompt->OnClickNo();
  EXPECT_FALSE(prompt->Owner().ActiveSelf());
  EXPECT_TRUE(device->opened.empty());
  EXPECT_FALSE(RateUsPopup::ShouldShow());
  // More wins do not bring the prompt back once No has been recorded.
  GameDataX::Statistics::SetGamesWon(5);
  EXPECT_FALSE(RateUsPopup::ShouldShow());
}

TEST_F(RatingPromptTest, ReleasingOnFourOrFiveStarsOpensTheStoreAndOnThreeOrFewerOnlyCloses) {
  struct Case {
    int lit;
    bool opens;
  };
  for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    // The previous row left an answer and perhaps an opened address; both are cleared so that the
    // checks below see this release alone.
    GameDataX::Delete(SettingsKeys::RateUsClicked);
    device->opened.clear();
    prompt->EnablePopup();
    stars->EnableStars(c.lit);
    // The same blank event serves every row, so the outcome depends on the stars lit beforehand,
    // not on where the pointer is.
    bp::ui::PointerEvent release;
    stars->OnPointerUp(release);
    EXPECT_EQ(device->opened.size(), c.opens ? 1u : 0u) << c.lit;
    EXPECT_TRUE(GameDataX::Get(SettingsKeys::RateUsClicked)) << c.lit;
    EXPECT_FALSE(prompt->Owner().ActiveSelf()) << c.lit;
  }
  EXPECT_EQ(device->opened.back(), "https://store.example/app");
}

TEST_F(RatingPromptTest, TheDragLightsAtLeastOneStarAndAtMostAll) {
  struct Case {
    float x;
    int lit;
  };
  // A row centred at 100 of stars 50 wide: star k (1..5) is centred at 100 + (k - 3) * 50.
  for (const Case& c : {Case{-1000.0f, 1}, Case{0.0f, 1}, Case{50.0f, 2}, Case{100.0f, 3},
                        Case{124.0f, 3}, Case{126.0f, 4}, Case{200.0f, 5}, Case{5000.0f, 5}}) {
    // Star 3 covers 75 to 125, so 124 lights three and 126 lights four. Far outside the row the
    // count stops at 1 and 5.
    stars->EnableStars(StarEnabler::StarsAt(c.x, 100.0f, 50.0f));
    EXPECT_EQ(stars->enabledStar, c.lit) << c.x;
    EXPECT_EQ(Lit(), c.lit) << c.x;
  }
}

}  // namespace
