// The consent panel on the phone's screen: the privacy policy is a link a player can read
// whole and tap.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/screens/ServiceScreens.h"
#include "gameui/ConsentBanner.h"
#include "gameui/HyperlinkOpener.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/sdk/Device.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"
#include "services/CrossPromoController.h"
#include "services/GDPRController.h"
#include "support/EngineFixture.h"
#include "support/RecordingServices.h"

namespace {

using bp::test::RecordingDevice;

class ConsentPanelTest : public bp::test::EngineFixture {
 protected:
  ConsentPanelTest() {
    GameDataX::SetStore(&store);
    bp::ui::Ui().SetScreen({1080, 2340});
    bp::ui::Events().SetPointerSource([this] { return pointer; });
    engine.Components().BeginBuild();
    consent = &content::screens::BuildConsentPanel(*scene, nullptr, device);
    promotion = &Create("CrossPromotion").AddComponent<CrossPromoController>();
    engine.Components().EndBuild();
  }
  ~ConsentPanelTest() override { GameDataX::SetStore(nullptr); }

  // A finger down and up again at the centre of `element`, a frame each.
  void TapOn(const bp::GameObject& element) {
    const bp::ui::UiRect bounds =
        element.GetComponent<bp::ui::RectTransform>()->Frame().ScreenBounds();
    const bp::Vec2 centre = (bounds.min + bounds.max) / 2.0f;
    pointer = {centre, true, true, false, false};
    Step();
    pointer = {centre, false, false, true, false};
    Step();
    pointer = {centre, false, false, false, false};
  }

  // Every text the player can see now shows whole words, no address cut short.
  static void ExpectNoCutText() {
    for (const bp::ui::Text* text : bp::FindAll<bp::ui::Text>()) {
      EXPECT_EQ(text->GetText().find("..."), std::string::npos) << text->GetText();
    }
  }

  bp::MemorySettingsStore store;
  std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
  GDPRController* consent = nullptr;
  CrossPromoController* promotion = nullptr;  // knows whether the home screen is up
  bp::ui::PointerState pointer;
};

TEST_F(ConsentPanelTest, ATapOnThePolicyLinkOpensTheWholeAddressFromEitherScreen) {
  struct Case {
    const char* screen;
    void (*show)(GDPRController&);
  };
  for (const Case& c : {Case{"first", [](GDPRController& panel) { panel.ShowPanel(true); }},
                        Case{"choices", [](GDPRController& panel) { panel.Show3rdScreen(); }}}) {
    device->opened.clear();
    c.show(*consent);
    Step();
    ExpectNoCutText();
    // The choices screen lies over the first one, and was built after it.
    const std::vector<OpenURL*> links = bp::FindAll<OpenURL>();
    ASSERT_FALSE(links.empty()) << c.screen;
    const bp::GameObject* link = &links.back()->Owner();
    TapOn(*link);
    EXPECT_EQ(device->opened, std::vector<std::string>{content::screens::kPrivacyPolicyAddress})
        << c.screen;
    consent->ShowPanel(false);
  }
}

// Dark enough to set the card off once: the choices screen, stacked on the first, shows the
// round through the same dim.
TEST_F(ConsentPanelTest, TheScreensShareOneDim) {
  consent->ShowPanel(true);
  consent->Show3rdScreen();
  Step();
  int dims = 0;
  for (const bp::ui::Image* image : bp::FindAll<bp::ui::Image>()) {
    const bp::ui::UiRect bounds =
        image->GetComponent<bp::ui::RectTransform>()->Frame().ScreenBounds();
    const bool fullScreen = bounds.Size().x >= 1080.0f && bounds.Size().y >= 2340.0f;
    if (fullScreen && image->Owner().ActiveInHierarchy() && image->GetColor().a > 0.0f) ++dims;
  }
  EXPECT_EQ(dims, 1);
}

// Mid-round it would lie over the HUD; at the menu it has its place.
TEST_F(ConsentPanelTest, TheReminderBannerShowsOnlyWithTheHomeScreen) {
  auto& reminder = *ConsentBanner::Instance();
  reminder.SetBannerActive(true);
  for (const bool home : {true, false, true}) {
    promotion->onHomeScreen = home;
    Step();
    EXPECT_EQ(reminder.banner->ActiveInHierarchy(), home) << "home screen up: " << home;
  }
  reminder.SetBannerActive(false);
  Step();
  EXPECT_FALSE(reminder.banner->ActiveInHierarchy()) << "both consents on again";
}

}  // namespace
