/*
 * Switches the button to its taken state once: the flag is set first, so a repeated call returns
 * early, and each component or object that isn't there is skipped without stopping the rest.
 */
#include "tournament/PreRoundRVButton.h"

#include "gameui/GlowTurningAnimation.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void PreRoundRVButton::SetSelected() {
  if (selected) return;
  selected = true;
  if (auto* image = GetComponent<bp::ui::Image>()) image->SetColor(selectedBG);
  if (auto* button = GetComponent<bp::ui::Button>()) bp::Destroy(*button);
  if (auto* mark = tick.Get()) mark->SetActive(true);
  // Taken, it no longer calls for the eye.
  if (auto* shine = glow.Get()) {
    if (auto* turning = shine->GetComponent<GlowTurningAnimation>()) bp::Destroy(*turning);
    shine->SetActive(false);
  }
}
