/*
 * Keeps the saved level of each prop type and shows it on the party house's props. Upgrade stores
 * the next level once, then has every matching prop play the swap from the old model to the new
 * one; enabling or refreshing a prop sets its models straight without animation. The swap is a
 * routine in real time that moves the camera's focus, its zoom and the models' scales together.
 * The level lives in the saved data, not in the prop, so props of one type agree.
 */
#include "tournament/UpgradableProp.h"

#include <algorithm>

#include "core/DependencyHolder.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/render/VirtualCamera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "progress/GameDataX.h"
#include "tournament/CameraManager.h"

namespace {

using SettingsKeys::WithPrefix;

// "Sofa_level", "Sofa_max_level".
auto LevelKey(PropType type) {
  return WithPrefix(ToString(type), SettingsKeys::PropLevelSuffix);
}
auto MaxLevelKey(PropType type) {
  return WithPrefix(ToString(type), SettingsKeys::PropMaxLevelSuffix);
}

Core::CameraManager* Cameras() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->CameraManager() : nullptr;
}

bp::VirtualCamera* PartyHouseCamera() {
  auto* cameras = Cameras();
  return cameras ? cameras->GetCamera(Core::CameraView::PartyHouseCam) : nullptr;
}

// The camera looks at a focus of the room; aiming slides the focus to the prop, so the view
// turns smoothly, and stopping slides it home (its parent's origin).
void Aim(const bp::Transform* target) {
  auto* camera = PartyHouseCamera();
  bp::Transform* focus = camera ? camera->LookAt() : nullptr;
  // Without the camera or its focus nothing is aimed, and the swap of the models still goes on.
  if (!focus) return;
  auto& tweens = bp::tween::Tweens();
  if (target) {
    bp::tween::MoveTo(tweens, &focus->Object(), target->Position(), UpgradableProp::kSwapSeconds)
        .SetUnscaledTime();
  } else {
    bp::tween::MoveLocalTo(tweens, &focus->Object(), bp::Vec3(0.0f), UpgradableProp::kSwapSeconds)
        .SetUnscaledTime();
  }
}

// The degrees are a change, not a target: Swap asks for +10 to zoom in and -10 to come back, so
// each call needs its opposite.
void Zoom(float degrees, float seconds) {
  auto* cameras = Cameras();
  auto* camera = PartyHouseCamera();
  if (cameras && camera) cameras->Zoom(*camera, degrees, seconds);
}

const bp::Transform* Tagged(const char* tag) {
  const bp::GameObject* object = bp::FindWithTag(tag);
  return object ? &object->GetTransform() : nullptr;
}

void ScaleTo(bp::GameObject& model, bp::Vec3 scale) {
  bp::tween::ScaleTo(bp::tween::Tweens(), &model, scale, UpgradableProp::kSwapSeconds)
      .SetUnscaledTime();
}

}  // namespace

int UpgradableProp::GetPropLevel(Type type) {
  return GameDataX::Get(LevelKey(type));
}

void UpgradableProp::SetPropLevel(Type type, int level) {
  // The stored maximum has to be in place first: with a maximum of 4 a level of 5 is stored as 4,
  // and with a maximum of 0 every level becomes 0.
  GameDataX::Set(LevelKey(type), std::clamp(level, 0, GetPropMaxLevel(type)));
}

void UpgradableProp::IncrementPropLevel(Type type) {
  SetPropLevel(type, GetPropLevel(type) + 1);
}

int UpgradableProp::GetPropMaxLevel(Type type) {
  return GameDataX::Get(MaxLevelKey(type));
}

void UpgradableProp::SetPropMaxLevel(Type type, int level) {
  // The saved level is not clamped again here, so after a lowered maximum it can lie above it;
  // IsMaxedOut therefore compares with >=.
  GameDataX::Set(MaxLevelKey(type), std::max(level, 0));
}

bool UpgradableProp::IsMaxedOut(Type type) {
  return GetPropLevel(type) >= GetPropMaxLevel(type);
}

void UpgradableProp::Upgrade(Type type) {
  // Once per type, however many props of it the room holds.
  const int previous = GetPropLevel(type);
  IncrementPropLevel(type);
  // Read back instead of computed, because the store clamps: at the maximum current equals
  // previous, and PlaySwap then only refreshes.
  const int current = GetPropLevel(type);
  for (UpgradableProp* prop : bp::FindAll<UpgradableProp>()) {
    if (prop->type == type) prop->PlaySwap(previous, current);
  }
}

void UpgradableProp::RefreshObjectsOfType(Type type) {
  for (UpgradableProp* prop : bp::FindAll<UpgradableProp>(true)) {
    if (prop->type == type) prop->RefreshApearance();
  }
}

bp::Transform* UpgradableProp::CurrTransformOfType(Type type) {
  for (UpgradableProp* prop : bp::FindAll<UpgradableProp>(true)) {
    if (prop->type != type || prop->versions.empty()) continue;
    auto* shown = prop->versions[static_cast<std::size_t>(prop->ShownVersion())].Get();
    // The first prop of the type that has models decides. If its shown model is gone the answer is
    // null, and later props are not tried.
    return shown ? &shown->GetTransform() : nullptr;
  }
  return nullptr;
}

// The list must not be empty, or the clamp would get an upper end of -1; both callers test this
// first. A maxed-out type shows its last model even if the counts differ: with 3 models and a
// maximum of 5, levels 0, 1 and 2 show their own model and level 5 shows index 2.
int UpgradableProp::ShownVersion() const {
  const int last = static_cast<int>(versions.size()) - 1;
  return IsMaxedOut(type) ? last : std::clamp(GetPropLevel(type), 0, last);
}

void UpgradableProp::RefreshApearance() {
  if (versions.empty()) return;
  const int shown = ShownVersion();
  for (std::size_t i = 0; i < versions.size(); ++i) {
    if (auto* model = versions[i].Get()) {
      model->SetActive(static_cast<int>(i) == shown);
      // A swap that was cut short can leave a model shrunk, so the scale is reset on hidden models
      // as well.
      model->GetTransform().SetLocalScale(bp::Vec3(1.0f));
    }
  }
}

void UpgradableProp::PlaySwap(int previous, int current) {
  const int last = static_cast<int>(versions.size()) - 1;
  // Only current is compared with the last index, which covers previous as long as it is the lower
  // one. An empty list has last at -1, so it ends here too, before any model is indexed.
  if (current == previous || current > last || !versions[static_cast<std::size_t>(previous)] ||
      !versions[static_cast<std::size_t>(current)]) {
    RefreshApearance();
    return;
  }
  // A quick second upgrade replaces the running swap, so that two routines do not scale and hide
  // the same models.
  swap.Stop();
  swap = StartRoutine(Swap(previous, current));
}

bp::Routine UpgradableProp::Swap(int previous, int current) {
  // PlaySwap has checked both models, so they are dereferenced without a test; do not start this
  // routine from elsewhere without the same checks.
  bp::GameObject& before = *versions[static_cast<std::size_t>(previous)];
  bp::GameObject& after = *versions[static_cast<std::size_t>(current)];
  // The house is not scaled or zoomed: the camera turns first, the models change places after half
  // a second, and the focus slides home.
  if (type == Type::House) {
    Aim(Tagged(kHouseLookTarget));
    co_await bp::WaitRealSeconds(kSwapSeconds);
    before.SetActive(false);
    after.SetActive(true);
    Aim(nullptr);
    co_return;
  }
  // The curtain and the sound system are tall and thin: they roll down and up.
  const bool vertical = type == Type::Curtain || type == Type::SoundSystem;
  // The size of a vanished model: tall props keep their width and depth and lose only their
  // height, the others shrink to a point.
  const bp::Vec3 gone = vertical ? bp::Vec3{1.0f, 0.0f, 1.0f} : bp::Vec3(0.0f);
  const bp::Transform* curtainTarget = type == Type::Curtain ? Tagged(kCurtainLookTarget) : nullptr;
  // A curtain is viewed through its tagged target for the whole swap. If the scene has none, it is
  // aimed at like any other prop, first the old model and then the new one.
  Aim(curtainTarget ? curtainTarget : &before.GetTransform());
  Zoom(kZoomDegrees, kZoomSeconds);
  ScaleTo(before, gone);
  co_await bp::WaitRealSeconds(kSwapSeconds);
  if (!curtainTarget) Aim(&after.GetTransform());
  after.SetActive(true);
  before.SetActive(false);
  // The old model gets its full size back once it is hidden, so it is ready to be shown again.
  before.GetTransform().SetLocalScale(bp::Vec3(1.0f));
  // The new model must start from the vanished size before its tween begins, or it would stand at
  // full size with nothing to grow. No wait lies between this and its activation.
  after.GetTransform().SetLocalScale(gone);
  ScaleTo(after, bp::Vec3(1.0f));
  co_await bp::WaitRealSeconds(kSwapSeconds);
  // Begins one second after the swap started, when both halves are done, and takes back the
  // earlier zoom.
  Zoom(-kZoomDegrees, kSwapSeconds);
  Aim(nullptr);
}
