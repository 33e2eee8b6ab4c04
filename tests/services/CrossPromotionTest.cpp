// The cross-promotion card shows with the home screen only.

#include <gtest/gtest.h>

#include "services/CrossPromoController.h"
#include "support/EngineFixture.h"

namespace {

class CrossPromotionTest : public bp::test::EngineFixture {
 protected:
  CrossPromotionTest() {
    engine.Components().BeginBuild();
    Create("CrossPromoController").AddComponent<CrossPromoController>().plugin = plugin;
    engine.Components().EndBuild();
    Step();
  }

  std::shared_ptr<bp::sdk::LocalCrossPromotion> plugin =
      std::make_shared<bp::sdk::LocalCrossPromotion>();
};

TEST_F(CrossPromotionTest, APanelClosedOnTheHomeScreenGivesTheCardBack) {
  SetCrossPromotionHomeScreen(true);
  EXPECT_TRUE(plugin->IsShown());
  SetCrossPromotionShown(false);  // the consent panel opens over the menu
  EXPECT_FALSE(plugin->IsShown());
  SetCrossPromotionShown(true);  // and is answered
  EXPECT_TRUE(plugin->IsShown());
  EXPECT_FLOAT_EQ(plugin->Rect().rotation, CrossPromoController::kPlacement.rotation);
}

TEST_F(CrossPromotionTest, APanelClosedDuringPlayLeavesTheCardAway) {
  SetCrossPromotionHomeScreen(true);
  SetCrossPromotionHomeScreen(false);  // play pressed
  EXPECT_FALSE(plugin->IsShown());
  SetCrossPromotionShown(true);  // the consent panel answered mid-round
  EXPECT_FALSE(plugin->IsShown()) << "no card over the round";
  SetCrossPromotionHomeScreen(true);  // back at the menu after the tournament
  EXPECT_TRUE(plugin->IsShown());
}

}  // namespace
