/*
 * Moves a character between idle, hitting and running, dresses it in its identity and takes it off
 * the field when it dies. SetState first resets the character and then calls the new state's hook,
 * which subclasses can override. Death has two stages: Die drops the body at once, and a routine
 * hides the character later. Hit handling depends on the state and canDie, so both must be current
 * when a shot lands.
 */
#include "characters/BasePlayer.h"

#include "characters/SeatPlacement.h"
#include "characters/Shield.h"

#include "core/AudioManager.h"
#include "core/SceneLoader.h"
#include "core/ShownName.h"
#include "core/TransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

void BasePlayer::OnCreate() {
  // Comes first because the idle and walking style calls below need the animator it finds.
  LookUpBody();
  equipmentManager = GetComponent<Equippable::EquipmentManager>();
  nameText = GetComponentInChildren<bp::ui::Text>(true);
  RandomizeIdleAnimationSpeedAndTime();
  SetWalkingType(Core::Utils::tamsel::MiscUtils::RandomEnumValue<PlayerAnimType>());
}

void BasePlayer::SetIdentity(const CharacterIdentity& value) {
  identity = value;
  EquipIdentity();
}

void BasePlayer::EquipIdentity() {
  if (auto* label = nameText.Get())
    label->SetText(Core::Utils::tamsel::StringExtensions::NameAsRichText(identity.name));
  if (auto* manager = equipmentManager.Get()) manager->Equip(identity.equipmentSet);
}

void BasePlayer::Reset() {
  // Undoes the disabling done by StartHitting, so a former shooter collides and can move again.
  SetControllerEnabled(true);
  state = State::Idle;
  ResetAnimator();
}

void BasePlayer::SetState(State newState) {
  // Repeating the current state does nothing, so a run or a shooting turn is not started twice.
  if (newState == state) return;
  // Reset leaves the state at Idle, so the new state must be stored after it, and before the hooks
  // that may read it.
  Reset();
  state = newState;
  switch (newState) {
    case State::Running:
      StartRunning();
      break;
    case State::Hitting:
      SetWalkingType(PlayerAnimType::Default);
      StartHitting();
      break;
    case State::Idle:
      GoIdle();
      break;
  }
}

void BasePlayer::OnGameStart() {
  SetNameVisible(false);
}

void BasePlayer::StartHitting() {
  OnGameStart();
  // The shooter does not collide while it is positioned.
  SetControllerEnabled(false);
}

void BasePlayer::StartRunning() {
  OnGameStart();
}

void BasePlayer::Die() {
  // The shooter cannot be killed, and canDie lets only the first of several hits through; Reset
  // does not restore it.
  if (state == State::Hitting || !canDie) return;
  canDie = false;
  Vibration::VibrateMedium();
  if (auto* audio = Core::Audio::AudioManager::Instance()) {
    audio->PlayOneShotAt(Core::Audio::ClipLabel::GetHit, GetTransform().Position());
  }
  GoLimp();
  // Follows GoLimp and leaves the state at Idle, so the body no longer counts as running or
  // hitting.
  Reset();
  StartRoutine(RemoveBodyLater());
}

bp::Routine BasePlayer::RemoveBodyLater() {
  const double due = bp::Time::Now() + kBodyRemovalDelay;
  // A kill that ends the round is reloaded away in real time, often while slowed down.
  const auto reloadIsNear = [] {
    const auto* loader = Core::SceneManagement::SceneLoader::Instance();
    const auto left = loader ? loader->SecondsUntilReload() : std::nullopt;
    // A few frames to spare, so the effect ends before the scene goes.
    return left && *left <= kDeathEffectSeconds + 0.1f;
  };
  co_await bp::WaitUntil([&] { return bp::Time::Now() >= due || reloadIsNear(); });
  DestroyCharacter();
}

void BasePlayer::DestroyCharacter() {
  // The effect is an object of its own, placed before the character is switched off. The character
  // is only deactivated, so references to it still resolve.
  if (onDeathEffect) bp::Instantiate(onDeathEffect, Hip().Position());
  Owner().SetActive(false);
}

bp::Transform& BasePlayer::Hip() {
  // The hip falls with the ragdoll; the rest of the rig stays where the character stood.
  const auto& children = GetTransform().Children();
  for (bp::Transform* child : children) {
    if (child->Object().Tag() == kHipTag) return *child;
  }
  // With fewer than two children the character's own transform stands in.
  return children.size() > 1 ? *children[1] : GetTransform();
}

void BasePlayer::SetShieldEnabled(bool value) {
  if (auto* model = shield.Get()) model->SetActive(value);
}

void BasePlayer::FaceFlat(bp::Vec3 point) {
  Core::Utils::tamsel::TransformExtensions::FaceFlat(GetTransform(), point);
}

bool BasePlayer::ShieldTakesHit(bp::Vec3 point) {
  auto* model = shield.Get();
  // A shield switched off by SetShieldEnabled fails the active test and absorbs nothing.
  auto* bubble = model && model->ActiveInHierarchy() ? model->GetComponent<Shield>() : nullptr;
  if (!bubble) return false;
  bubble->Absorb(point);
  return true;
}

void BasePlayer::SetCharacterVisible(bool value) {
  if (auto* manager = equipmentManager.Get()) manager->SetCharacterVisible(value);
}

void BasePlayer::SetNameVisible(bool visible) {
  auto* label = nameText.Get();
  if (!label) return;
  // The whole label with its backing when it has a canvas of its own.
  auto* canvas = label->Owner().GetComponentInParent<bp::ui::Canvas>();
  bp::GameObject& shown = canvas ? canvas->Owner() : label->Owner();
  shown.SetActive(visible);
}

bool BasePlayer::NameVisible() const {
  const auto* label = nameText.Get();
  const auto* canvas = label ? label->Owner().GetComponentInParent<bp::ui::Canvas>() : nullptr;
  // Picks the same object as SetNameVisible and reads its own flag, so a hidden parent does not
  // change the answer.
  return label && (canvas ? canvas->Owner() : label->Owner()).ActiveSelf();
}

void BasePlayer::TakeSeat() {
  const bp::Vec3 centre = SeatPlacement::circleCentre;
  // Keeps the current height; the facing is worked out from the new seat, not from where the
  // character stood.
  const bp::Vec3 seat = SeatPlacement::SeatPosition(centre, SeatPlacement::seatCount, index,
                                                    GetTransform().Position().y);
  GetTransform().SetPositionAndRotation(seat, SeatPlacement::FacingBottle(seat, centre));
}
