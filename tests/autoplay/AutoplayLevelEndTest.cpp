// The bot at the level end's money: the triple-money offer taken or left by one coin of its
// own stream, and the multi-shot panel's done button pressed once it has been read.

#include "autoplay/AutoplayLevelEnd.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameui/MultiShootUnlockPanel.h"
#include "platform/engine/Random.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"
#include "tournament/CurrencyMultiplier.h"

namespace bp::test {
namespace {

class AutoplayLevelEndTest : public EngineFixture {
 protected:
  AutoplayLevelEndTest() {
    GameDataX::SetStore(&store);
    // A testers' build pays the offer at once, with no advertisement to answer.
    GameDataX::Set(SettingsKeys::DebugMode, true);
    GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
    Random::SetSource(choices, RandomStream::Choices);
  }
  ~AutoplayLevelEndTest() override {
    Random::Seed(1);
    GameDataX::SetStore(nullptr);
  }

  CurrencyMultiplier& Offer() {
    auto& offer = Create("Offer").AddComponent<CurrencyMultiplier>();
    auto& button = Create("X3Button").AddComponent<ui::Button>();
    button.onClick.AddListener([&offer] { offer.GetX3(); });
    offer.button = &button;
    return offer;
  }
  // Frames of answers; how many of them kept the bot busy.
  int Answer(int frames) {
    int busy = 0;
    for (int i = 0; i < frames; ++i) {
      busy += bot.Answer() ? 1 : 0;
      Step();
    }
    return busy;
  }

  MemorySettingsStore store;
  std::shared_ptr<ScriptedRandomSource> choices = std::make_shared<ScriptedRandomSource>();
  autoplay::AutoplayLevelEnd bot;
};

TEST_F(AutoplayLevelEndTest, TheTripleMoneyOfferIsTakenOrLeftByOneCoinAfterReadingIt) {
  for (const auto& [coin, takes] : {std::pair{0.25f, true}, std::pair{0.75f, false}}) {
    choices->PushUnits({coin});
    CurrencyMultiplier& offer = Offer();
    EXPECT_EQ(Answer(autoplay::AutoplayLevelEnd::kReadingFrames),
              autoplay::AutoplayLevelEnd::kReadingFrames)
        << "reads it first";
    EXPECT_FALSE(offer.IsTaken());
    Answer(1);
    EXPECT_EQ(offer.IsTaken(), takes) << coin;
    EXPECT_EQ(Answer(60), 0) << "answered once: no second coin (the script would throw)";
    EXPECT_TRUE(choices->Exhausted());
    Destroy(offer.Owner());
    Step();
  }
}

TEST_F(AutoplayLevelEndTest, TheMultiShotPanelsDoneButtonIsPressedOnceShown) {
  auto& panel = Create("Panel").AddComponent<MultiShootUnlockPanel>();
  auto& done = Create("Done").AddComponent<ui::Button>();
  int pressed = 0;
  done.onClick.AddListener([&] {
    ++pressed;
    done.Owner().SetActive(false);
  });
  panel.doneButton = &done.Owner();
  done.Owner().SetActive(false);
  EXPECT_EQ(Answer(60), 0) << "nothing to press while it is hidden";
  done.Owner().SetActive(true);
  Answer(autoplay::AutoplayLevelEnd::kReadingFrames);
  EXPECT_EQ(pressed, 0) << "read first";
  Answer(10);
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace bp::test
