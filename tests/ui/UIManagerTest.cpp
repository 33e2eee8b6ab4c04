#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class UIManagerTest : public bp::test::EngineFixture {};

TEST_F(UIManagerTest, TheRunOrShootWarningFlashesAndGoes) {
  engine.Components().BeginBuild();
  auto& ui = Create("UI").AddComponent<UIManager>();
  auto& warning = Create("Warning").AddComponent<bp::ui::Text>();
  ui.warningText = &warning;
  engine.Components().EndBuild();

  ui.ShowWarning(MainGame::Management::GameState::Running);
  EXPECT_EQ(warning.GetText(), "RUN!");
  Step(60);
  EXPECT_EQ(warning.GetText(), "RUN!");
  Step(60);
  EXPECT_EQ(warning.GetText(), "");
}

}  // namespace
