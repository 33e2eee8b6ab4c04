// The home screen's privacy button through the real scenes and our local ad network: it
// shows where the consent dialog applies and reopens the player's choices.

#include <gtest/gtest.h>

#include <memory>

#include "ScenarioFixture.h"
#include "content/scenes/HomeScreen.h"
#include "platform/engine/Find.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "services/AdsController.h"
#include "services/GDPRController.h"

namespace bp::test {
namespace {

// A base of its own, so that the network exists before the scenes are registered with it.
struct ConsentNetwork {
  explicit ConsentNetwork(bool consentApplies) {
    auto settings = sdk::AdsSettings::BuiltInTest();
    settings.consentDialogApplies = consentApplies;
    network = std::make_shared<sdk::LocalAdNetwork>(settings);
  }
  std::shared_ptr<sdk::LocalAdNetwork> network;
};

class HomeScreenPrivacyTest : public ConsentNetwork,
                              public ScenarioFixture,
                              public ::testing::WithParamInterface<bool> {
 protected:
  HomeScreenPrivacyTest() : ConsentNetwork(GetParam()), ScenarioFixture(false, network) {}
};

TEST_P(HomeScreenPrivacyTest, ShowsWhereConsentAppliesAndReopensTheChoices) {
  const bool applies = GetParam();
  StartGame();
  auto& consent = *GDPRController::Instance();
  // The network's answer arrives; a first start also asks, and the player accepts.
  ASSERT_TRUE(StepUntil([] { return Core::Ads::AdsController::consentInitialized; }, 5.0));
  Step(2);
  if (consent.firstPanel->ActiveSelf()) consent.AcceptAll();
  const GameObject* button = FindFirst<content::scenes::HomeScreen>()->privacyButton.Get();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->ActiveSelf(), applies);
  if (!applies) return;
  ASSERT_FALSE(consent.firstPanel->ActiveSelf());
  ASSERT_TRUE(PressOnceItTakesTaps(button));
  EXPECT_TRUE(consent.firstPanel->ActiveSelf());
  EXPECT_TRUE(consent.thirdPanel->ActiveSelf()) << "the screen with the two switches";
}

INSTANTIATE_TEST_SUITE_P(, HomeScreenPrivacyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ConsentApplies" : "ConsentDoesNotApply";
                         });

}  // namespace
}  // namespace bp::test
