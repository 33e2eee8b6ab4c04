// The local cross-promotion's card: where the plugin puts it, in a medium rectangle's shape,
// and a tap that opens our other games.

#include <gtest/gtest.h>

#include "content/screens/ScreenBuilder.h"
#include "content/screens/ServiceScreens.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/CrossPromoController.h"
#include "support/EngineFixture.h"
#include "support/RecordingServices.h"

namespace bp::test {
namespace {

class CrossPromotionPanelTest : public EngineFixture {
 protected:
  // The card is built against the same plugin the tests drive, so a call on the plugin is all it
  // takes to show or hide it. Initialize runs only after EndBuild, once the panel's components are
  // in place.
  CrossPromotionPanelTest() {
    engine.Components().BeginBuild();
    content::screens::BuildCrossPromotionPanel(*scene, plugin, device);
    engine.Components().EndBuild();
    plugin->Initialize();
  }

  // Found while it shows.
  GameObject& Card() const {
    GameObject* card = FindObject("CrossPromotion");
    BP_ASSERT(card, "the panel has its card");
    return *card;
  }

  std::shared_ptr<sdk::LocalCrossPromotion> plugin = std::make_shared<sdk::LocalCrossPromotion>();
  std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
};

TEST_F(CrossPromotionPanelTest, TheCardKeepsAMediumRectanglesShapeInTheTopLeftOfItsPlace) {
  plugin->ShowMediumRectangle(CrossPromoController::kPlacement);
  Step();
  // Taken while the card is up and kept as a reference, because the last check needs it after
  // Hide.
  GameObject& card = Card();
  const auto* rect = card.GetComponent<ui::RectTransform>();
  // The placement is in percent of the reference screen: a width of 50 would give half of kWidth.
  const float width = content::screens::kWidth * CrossPromoController::kPlacement.width / 100.0f;
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, width);
  // The height follows from the width at 250 to 300, so a card 600 wide is 500 high.
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, width * 250.0f / 300.0f) << "not the place's 30 % height";
  // The placement counts y down from the top while the canvas counts up, hence the subtraction: y
  // of 10 puts the top edge at 0.9 of kHeight.
  const float top =
      content::screens::kHeight * (1.0f - CrossPromoController::kPlacement.y / 100.0f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y + rect->SizeDelta().y / 2.0f, top);
  plugin->Hide();
  Step();
  EXPECT_FALSE(card.ActiveSelf());
}

TEST_F(CrossPromotionPanelTest, ATapOnTheCardOpensOurOtherGames) {
  plugin->ShowMediumRectangle(CrossPromoController::kPlacement);
  Step();
  auto* button = Card().GetComponent<ui::Button>();
  ASSERT_NE(button, nullptr);
  // The click is raised directly on the button, so this covers the handler and not the hit test.
  button->onClick.Invoke();
  EXPECT_EQ(device->opened, std::vector<std::string>{content::screens::kOurGamesAddress});
}

}  // namespace
}  // namespace bp::test
