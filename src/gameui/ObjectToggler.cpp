/*
 * Flips isOn first, then applies the new state to togglee and to the graphic separately, so either
 * may be missing.
 */
#include "gameui/ObjectToggler.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"

void ObjectToggler::Toggle() {
  isOn = !isOn;
  if (auto* shown = togglee.Get()) shown->SetActive(isOn);
  if (grayOut && targetGraphic) {
    bp::ui::FadeTo(bp::tween::Tweens(), targetGraphic, isOn ? kGreyedAlpha : 1.0f, kFadeSeconds);
  }
}
