/*
 * Checks the panel drawn over a showing advertisement, first its text and progress functions on
 * fixed advertisements and times, then the built panel over a local network. The fixture carries
 * one interstitial from settings through initialising and loading; a test then shows it and steps
 * the engine before looking at the result of a show or a tap. Frames stand for time at 60 a
 * second, so the step counts are chosen around the close delay and the tap guard. `settings`,
 * `notifications` and `network` are shared between the fixture and the test bodies, and whatever a
 * test changes in them has to be set before the build.
 */
#include "content/screens/AdPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/DataFile.h"
#include "core/Strings.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using bp::sdk::AdFormat;
using bp::sdk::ShowingAd;
using content::screens::AdPanel;

TEST(AdPanelTextTest, CountdownCloseAndProgressFollowTheAdvertisement) {
  const ShowingAd rewarded{AdFormat::Rewarded, "r", "Revive", 10.0, 10.0, 15.0, false};
  const ShowingAd paid{AdFormat::Rewarded, "r", "Revive", 10.0, 10.0, 15.0, true};
  // The three times are the start, the moment it may close and the end. An interstitial counts to
  // the second one: at 11.5 half a second is left, shown as 1 s, and progress is 1.5 / 2 = 0.75. A
  // rewarded one counts to the end: at 12.2 the 2.8 s left show as 3 s, and progress is 2.2 / 5 =
  // 0.44.
  const ShowingAd interstitial{AdFormat::Interstitial, "i", "GameEnd", 10.0, 12.0, 15.0, false};
  struct Case {
    const char* name;
    // A reference, so the advertisements have to be named locals that outlive the table.
    const ShowingAd& ad;
    double now;
    const char* countdown;
    const char* close;
    double progress;
  };
  for (const Case& c :
       {Case{"rewarded at start", rewarded, 10.0, "Reward in 5 s", "CLOSE (no reward)", 0.0},
        Case{"rewarded mid-way", rewarded, 12.2, "Reward in 3 s", "CLOSE (no reward)", 0.44},
        Case{"rewarded paid", paid, 15.5, "Reward earned!", "<b>CLOSE</b>", 1.0},
        Case{"interstitial waiting", interstitial, 11.5, "Close in 1 s", "<b>CLOSE</b>", 0.75},
        Case{"interstitial closable", interstitial, 12.0, "", "<b>CLOSE</b>", 1.0}}) {
    EXPECT_EQ(AdPanel::CountdownText(c.ad, c.now), c.countdown) << c.name;
    EXPECT_EQ(AdPanel::CloseText(c.ad), c.close) << c.name;
    EXPECT_NEAR(AdPanel::Progress(c.ad, c.now), c.progress, 1e-9) << c.name;
  }
}

class AdPanelTest : public bp::test::EngineFixture {
 protected:
  // The panel over a local network whose interstitial may close after `closeSeconds`, the
  // interstitial loaded and not yet shown.
  AdPanel& BuildWithALoadedInterstitial(double closeSeconds) {
    settings.interstitialCloseSeconds = closeSeconds;
    network = std::make_shared<bp::sdk::LocalAdNetwork>(settings);
    // A test that listens for an event fills `notifications` before the build, as the tap test
    // does with its click counter.
    network->SetNotifications(AdFormat::Interstitial, notifications);
    engine.Components().BeginBuild();
    AdPanel& panel = content::screens::BuildAdPanel(*scene, network);
    engine.Components().EndBuild();
    network->Initialize({});
    // Initialising and loading each get a second of frames, in this order, before a test asks for
    // the show.
    Step(60);
    network->Load(AdFormat::Interstitial, settings.units.interstitial);
    Step(60);
    return panel;
  }
  void ShowTheInterstitial() {
    // The unit must be the one loaded by the build, which also creates `network`; before that the
    // pointer is null.
    network->Show(AdFormat::Interstitial, settings.units.interstitial, "GameEnd");
  }

  bp::sdk::AdsSettings settings = bp::sdk::AdsSettings::BuiltInTest();
  bp::sdk::AdNotifications notifications;
  std::shared_ptr<bp::sdk::LocalAdNetwork> network;
};

TEST_F(AdPanelTest, ShowsWhileAnAdvertisementIsOnScreenAndItsCloseButtonOnceItMayClose) {
  AdPanel& panel = BuildWithALoadedInterstitial(1.0);
  EXPECT_FALSE(panel.panel->ActiveSelf());
  ShowTheInterstitial();
  // Half a second is short of the 1 s close delay, so the panel is up without its button. The 40
  // frames below bring the total to 70, about 1.17 s, and the button appears.
  Step(30);
  EXPECT_TRUE(panel.panel->ActiveSelf());
  EXPECT_FALSE(panel.closeButton->Owner().ActiveSelf());
  Step(40);
  EXPECT_TRUE(panel.closeButton->Owner().ActiveSelf());
  panel.closeButton->onClick.Invoke();
  Step();
  EXPECT_FALSE(network->Showing());
  EXPECT_FALSE(panel.panel->ActiveSelf());
}

TEST_F(AdPanelTest, ATapInTheFirstHalfSecondNeitherClicksNorCloses) {
  int clicks = 0;
  notifications.clicked = [&clicks](const std::string&) { ++clicks; };
  // Closable at once: only the guard holds a tap.
  AdPanel& panel = BuildWithALoadedInterstitial(0.0);
  ShowTheInterstitial();
  Step(20);  // a third of a second: the finger was still on its way to the game
  panel.adButton->onClick.Invoke();
  panel.closeButton->onClick.Invoke();
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(network->Showing()) << "the early tap closed it";
  // With the 20 frames and the single one above, 33 have passed, or 0.55 s: just beyond the
  // half-second guard.
  Step(12);
  panel.adButton->onClick.Invoke();
  Step();
  EXPECT_EQ(clicks, 1) << "a tap after the guard is the player's";
  panel.closeButton->onClick.Invoke();
  Step();
  EXPECT_FALSE(network->Showing());
}

// The shown texts under `object`.
std::vector<std::string> TextsIn(const bp::GameObject& object) {
  std::vector<std::string> texts;
  for (const auto* text : object.GetComponentsInChildren<bp::ui::Text>(true)) {
    // The strings are copied, so the list keeps the wording of this moment when the language
    // changes later.
    texts.push_back(text->GetText());
  }
  return texts;
}

TEST_F(AdPanelTest, TheTestMarkingIsInThePlayersLanguage) {
  using Core::Localization::Strings;
  const auto path = content::AssetsFolder() / "text" / "Strings.tsv";
  Strings::Instance().SetTable(
      Core::Localization::TranslationTable::Parse(path.string(), content::LoadTextFile(path)));
  // `Strings` is one instance for the whole process. The language is chosen before the panel is
  // built and put back to English before the checks, so a failed check cannot leave Japanese to
  // the tests that follow.
  Strings::Instance().SetLanguage(bp::sdk::SystemLanguage::Japanese);
  AdPanel& panel = BuildWithALoadedInterstitial(1.0);
  ShowTheInterstitial();
  Step(30);
  const std::vector<std::string> texts = TextsIn(*panel.panel);
  Strings::Instance().SetLanguage(bp::sdk::SystemLanguage::English);
  // The marking must match whole, bold tags included, while the second check rejects a capital
  // "TEST" anywhere inside a text, so a leftover English marking fails even beside the Japanese
  // one.
  EXPECT_NE(std::ranges::find(texts, "<b>テスト広告</b>"), texts.end());
  EXPECT_EQ(std::ranges::count_if(
                texts, [](const std::string& t) { return t.find("TEST") != std::string::npos; }),
            0);
}

}  // namespace
