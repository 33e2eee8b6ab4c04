#pragma once
// A UI animation made of named clips: each trigger plays the tweens its clip starts.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "gameui/HudParts.h"

namespace content::hud {

class ClipAnimator final : public UiAnimator {
 public:
  void SetTrigger(std::string_view name) override;
  // Switched off, its clips stop moving what lies below it.
  void OnDisable() override;

  // Clips on tweens of real time, so a hint plays while the game is frozen.
  std::map<std::string, std::function<void()>, std::less<>> clips;
  std::string lastTrigger;
};

}  // namespace content::hud
