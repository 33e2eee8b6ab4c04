#include "content/hud/DistanceSlider.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "characters/MainPlayer.h"
#include "core/ReferencePoints.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Slider.h"

namespace content::hud {

namespace {

float DistanceBetween(const bp::GameObject& a, const bp::GameObject& b) {
  return glm::distance(a.GetTransform().Position(), b.GetTransform().Position());
}

}  // namespace

void DistanceSlider::OnCreate() {
  slider_ = GetComponent<bp::ui::Slider>();
  StartRoutine(LateStart());
}

bp::Routine DistanceSlider::LateStart() {
  co_await bp::WaitSeconds(kStartDelay);
  finishTransform = ReferencePoints::finishLine;
  if (!targetTransform) {
    if (auto* player = bp::FindFirst<MainPlayer>()) targetTransform = &player->Owner();
  }
  auto* runner = targetTransform.Get();
  if (!runner || !runner->ActiveInHierarchy() || !finishTransform) {
    bp::Destroy(Owner());
    co_return;
  }
  initialDistanceBetweenStartAndFinish = DistanceBetween(*runner, *finishTransform);
  isActive = initialDistanceBetweenStartAndFinish > 0.0f;
}

void DistanceSlider::OnLateFrame() {
  if (!isActive) return;
  auto* runner = targetTransform.Get();
  auto* finish = finishTransform.Get();
  if (!runner || !runner->ActiveInHierarchy() || !finish) {
    // Out of the race: the skull stays, the bar stops where he fell.
    if (auto* dead = deadImage.Get()) dead->SetActive(true);
    isActive = false;
    return;
  }
  const float covered = initialDistanceBetweenStartAndFinish - DistanceBetween(*runner, *finish);
  // Any UI value that changes lays the whole screen out again: the bar moves in steps a
  // few pixels wide, not every frame.
  const float shown = std::round(covered / initialDistanceBetweenStartAndFinish * kSteps) / kSteps;
  if (auto* bar = slider_.Get(); bar && bar->Value() != shown) bar->SetValue(shown);
}

}  // namespace content::hud
