/*
 * Builds the dimmed backdrop with its gold headline and leaves its CanvasGroup with the popup
 * controller, which is how the queue reaches it later.
 */
#include "content/hud/LevelCompletedScreen.h"

#include "content/hud/HudLook.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::hud {

void BuildLevelCompletedScreen(screens::ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui) {
  bp::GameObject& screen = b.Stretched(canvas, "LevelCompleted");
  auto& group = screen.AddComponent<bp::ui::CanvasGroup>();
  // Starts unseen and lets touches through: it spans the whole canvas and would otherwise catch
  // taps meant for what lies beneath.
  group.SetAlpha(0.0f);
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  auto& shade = screen.AddComponent<bp::ui::Image>();
  shade.SetColor(kShade);
  shade.SetRaycastTarget(false);
  b.Label(screen, {screens::kMiddle, 2060.0f}, {900.0f, 140.0f}, "<b>LEVEL COMPLETE!</b>", 96.0f,
          kGold)
      .SetOutline(screens::kInk, kRimDepth);
  ui.popupController.levelCompletedGroup = &group;
}

}  // namespace content::hud
