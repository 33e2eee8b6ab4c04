#include "content/hud/ClipAnimator.h"

namespace content::hud {

void ClipAnimator::SetTrigger(std::string_view name) {
  const auto clip = clips.find(name);
  if (clip == clips.end()) return;
  lastTrigger = std::string(name);
  clip->second();
}

}  // namespace content::hud
