/*
 * Drives the player's character through a round from three sources: state calls such as
 * StartRunning and StartHitting, pointer and key input polled each frame, and animation events. A
 * dodge travels through two of them: ReadSwipe turns input into a Dodge call, which only writes an
 * animator parameter, and the clip's events then set isDodging and dodgeState. canDie is the
 * shared gate, since crossing the finish clears it and so ends both steering and the chance of
 * dying. Power-ups and the lent weapon are static, so an entry stays until a Remove call takes it
 * out.
 */
#include "characters/MainPlayer.h"

#include <algorithm>

#include "characters/AnimatorConstants.h"
#include "characters/CharacterRoster.h"
#include "characters/Joystick.h"
#include "characters/PowerUpContainer.h"
#include "characters/RunningBehaviour.h"
#include "core/EventBroker.h"
#include "core/Provided.h"
#include "core/ShownName.h"
#include "core/TutorialEvents.h"
#include "mechanics/HittingBehaviours.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/ShootingBehaviour.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

namespace {

bool IsDodgeAvailable() {
  return GameDataX::Get(SettingsKeys::IsDodgeAvailable) == 1;
}

// Two runs after the running hint, the next run of the player brings the dodge hint.
constexpr int kDodgeHintDue = 2;
constexpr double kDodgeHintDelay = 1.5;

bool Holds(PowerUp::Effect effect) {
  return std::any_of(MainPlayer::powerUps.begin(), MainPlayer::powerUps.end(),
                     [effect](const PowerUp& p) { return p.effect == effect; });
}

// Takes out one entry at most, so of two shields bought one is left after the first is used up. An
// effect that isn't held is ignored.
void RemoveFirst(PowerUp::Effect effect) {
  auto& list = MainPlayer::powerUps;
  auto found = std::find_if(list.begin(), list.end(),
                            [effect](const PowerUp& p) { return p.effect == effect; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

// The running behaviour has to be looked up before Reset, which switches it off through that
// reference; with the reference still empty the switch would do nothing.
void MainPlayer::OnCreate() {
  BasePlayer::OnCreate();
  runningBehaviour = GetComponent<RunningBehaviour>();
  Reset();
  GoIdle();
}

void MainPlayer::OnStart() {
  UpdateIdentity();
  TakeSeat();
}

void MainPlayer::OnFrame() {
  ReadSwipe();
}

// Without level data the identity stays as it was and only the seat index is set.
void MainPlayer::UpdateIdentity() {
  index = 0;
  if (auto* levelData = Core::Provided<CharacterIdentities>::Get()) {
    SetIdentity(levelData->GetIdentity(0));
  }
}

// The suffix goes on the label alone, and only while the player still has the default name; the
// object itself gets the plain name.
void MainPlayer::EquipIdentity() {
  std::string label = Core::Utils::tamsel::StringExtensions::NameAsRichText(identity.name);
  if (identity.name == GameDataX::PlayerData::DefaultName) label += kYouSuffix;
  if (auto* text = nameText.Get()) text->SetText(label);
  Owner().SetName(identity.name);
  if (auto* manager = equipmentManager.Get()) manager->Equip(identity.equipmentSet);
}

void MainPlayer::Reset() {
  BasePlayer::Reset();
  // Once out of the round his card stays down.
  SetNameVisible(canDie);
  SetRunningBehaviourEnabled(false);
  HittingBehaviours::Stop(Owner());
}

void MainPlayer::OnGameStart() {
  BasePlayer::OnGameStart();
  if (auto* marker = indicator.Get()) bp::Destroy(*marker);
  ApplyPowerUps();
}

// Applies the entries whose role matches the current state, so a Hitting boost does nothing in a
// round started as Running. Entries are read, not used up. Both effects just switch something on,
// so duplicates and order don't change the result.
void MainPlayer::ApplyPowerUps() {
  for (auto it = powerUps.rbegin(); it != powerUps.rend(); ++it) {
    if (it->usageState != state) continue;
    if (it->effect == PowerUp::Effect::Shield) SetShieldEnabled(true);
    if (it->effect == PowerUp::Effect::InfiniteAmmo) {
      if (auto* rifle = GetComponent<ShootingBehaviour>()) rifle->infiniteAmmo = true;
    }
  }
}

void MainPlayer::StartRunning() {
  BasePlayer::StartRunning();
  SetRunningBehaviourEnabled(true);
  if (auto* tally = Core::Provided<TournamentTally>::Get()) tally->MarkRanInTournament();
  // An equality test, so the hint is due at exactly 2; EndDodgeHint raises the count to 3, which
  // no longer matches.
  if (GameDataX::Statistics::TimesRunningTutorialPlayed() == kDodgeHintDue && IsDodgeAvailable()) {
    StartRoutine(DodgeHint());
  }
}

// Lets the run go on for a moment before stopping time. From then on Dodge is what lifts the
// freeze, through dodgeHintPlaying, so input must still be read at time scale zero.
bp::Routine MainPlayer::DodgeHint() {
  co_await bp::WaitSeconds(kDodgeHintDelay);
  dodgeHintPlaying = true;
  bp::Time::SetScale(0.0f);
  Core::Events::EventBroker::Publish(MainGame::Tutorials::DodgeHintDue{});
}

void MainPlayer::EndDodgeHint() {
  dodgeHintPlaying = false;
  bp::Time::SetScale(1.0f);
  auto played = GameDataX::Statistics::TimesRunningTutorialPlayed();
  GameDataX::Statistics::SetTimesRunningTutorialPlayed(played + 1);
  Core::Events::EventBroker::Publish(MainGame::Tutorials::DodgeHintDone{});
}

void MainPlayer::StopRunning() {
  if (auto* running = runningBehaviour.Get()) running->isActive = false;
  SetRunningBehaviourEnabled(false);
}

void MainPlayer::StartHitting() {
  BasePlayer::StartHitting();
  if (auto* rifle = GetComponent<ShootingBehaviour>(); rifle && TemporaryWeapon) {
    rifle->EquipTemporaryWeapon(TemporaryWeapon);
  }
  HittingBehaviours::Start(Owner(), identity.movementSpeed);
}

void MainPlayer::StopHitting() {
  HittingBehaviours::Stop(Owner());
}

void MainPlayer::SetRunningBehaviourEnabled(bool enabled) {
  if (auto* running = runningBehaviour.Get()) running->SetEnabled(enabled);
}

// Deaths are refused after the finish, where canDie is false, and while the player is the one
// shooting. Listeners of Died run after the base class has handled the death.
void MainPlayer::Die() {
  if (!canDie || state == State::Hitting) return;
  BasePlayer::Die();
  Died.Invoke();
}

void MainPlayer::OnFinishCrossed() {
  canDie = false;
  StopRunning();
  StopHitting();
  Cheer();
}

void MainPlayer::Cheer() {
  if (auto* body = animator.Get()) {
    // The upper bound is exclusive: the cheer variants run from 2 to 7.
    body->SetInteger(AnimatorConstants::CheerType, bp::Random::Range(2, 8));
    body->SetBool(AnimatorConstants::CheeringBool, true);
  }
  const bp::Camera* camera = bp::Camera::Main();
  // With no main camera the cheer still plays, only without the turn.
  if (!camera) return;
  FaceFlat(camera->GetTransform().Position());
}

bool MainPlayer::CanSteer() const {
  const auto* running = runningBehaviour.Get();
  return canDie && running && running->Enabled();
}

void MainPlayer::ReadSwipe() {
  if (bp::Input::PointerDown()) {
    // The widget hears the press before the frame's components run.
    const auto* stick = GetComponent<Joystick>();
    // Decided once at the press and kept for the whole gesture, so the widget letting go before
    // the pointer-up can't turn steering into a dodge.
    gestureSteers = stick && stick->IsGrabbed();
    startPos = bp::Input::PointerPosition();
    direction = bp::Vec2(0.0f);
  } else if (bp::Input::PointerHeld()) {
    // Measured from the press point, not from the last frame, so a slow swipe counts as much as a
    // quick one.
    direction = bp::Input::PointerPosition() - startPos;
  } else if (bp::Input::PointerUp() && !gestureSteers) {
    // A twentieth of the screen height, so the swipe scales with the display: at 1920 pixels it
    // must exceed 96. Sideways travel is ignored.
    const float threshold = static_cast<float>(bp::Input::ScreenHeight()) / 20.0f;
    if (direction.y > threshold) {
      Dodge(kJump);
    } else if (direction.y < -threshold) {
      Dodge(kRoll);
    }
    direction = bp::Vec2(0.0f);
  }
  if (bp::Input::KeyDown(bp::Key::Space) || bp::Input::KeyDown(bp::Key::Up)) Dodge(kJump);
  // Checked after the jump keys, so with both pressed in one frame the roll's value is the one
  // left in the animator.
  if (bp::Input::KeyDown(bp::Key::Down)) Dodge(kRoll);
}

// Only requests the animation; isDodging stays false until the clip raises DodgeStart.
void MainPlayer::Dodge(int type) {
  if (!IsDodgeAvailable()) return;
  if (dodgeHintPlaying) EndDodgeHint();
  if (auto* body = animator.Get()) body->SetInteger(AnimatorConstants::DodgeType, type);
}

// A dodge normally goes from DodgeStart through Rolling or Jumping and its ended state to Null at
// DodgeEnd. The request is cleared at the ended state and again at DodgeEnd, so it doesn't linger
// if the earlier event is skipped. Other names are ignored.
void MainPlayer::OnAnimationEvent(std::string_view name) {
  auto* body = animator.Get();
  const auto endDodge = [body] {
    if (body) body->SetInteger(AnimatorConstants::DodgeType, 0);
  };
  if (name == "DodgeStart") {
    isDodging = true;
  } else if (name == "RollingDown") {
    dodgeState = DodgeState::Rolling;
  } else if (name == "JumpingHigh") {
    dodgeState = DodgeState::Jumping;
  } else if (name == "RollingDownEnd") {
    dodgeState = DodgeState::RollingEnded;
    endDodge();
  } else if (name == "JumpingHighEnd") {
    dodgeState = DodgeState::JumpingEnded;
    endDodge();
  } else if (name == "DodgeEnd") {
    dodgeState = DodgeState::Null;
    isDodging = false;
    endDodge();
  }
}

// The direction parameter hides the swipe member of the same name. Its x picks the arrow: (1, 0,
// 0) shows the right one, (-1, 0, 0) the left, and the zero vector of a straight shot neither.
void MainPlayer::AnimateTargetIndicator(bool isTarget, bool isHit, bp::Vec3 direction,
                                        float waitingForHexagon) {
  bp::GameObject* marker = targetIndicator.Get();
  // The parts are fetched by index without a null check, so a marker with fewer than four children
  // is left alone.
  if (!marker || marker->GetTransform().ChildCount() < kIndicatorParts) return;
  const auto part = [marker](std::size_t i) -> bp::GameObject& {
    return marker->GetTransform().Child(i)->Object();
  };
  bp::GameObject& lock = part(1);
  bp::GameObject& rightArrow = part(2);
  bp::GameObject& leftArrow = part(3);
  auto& tweens = bp::tween::Tweens();
  lock.SetActive(false);
  if (isHit) {
    lock.SetActive(true);
    lock.GetTransform().SetLocalScale(bp::Vec3(0.0f));
    bp::tween::ScaleTo(tweens, &lock, bp::Vec3(1.0f), kLockSeconds).SetDelay(waitingForHexagon);
  }
  marker->SetActive(isTarget);
  // Both are hidden first, so an arrow from the previous shot doesn't stay beside the new one.
  rightArrow.SetActive(false);
  leftArrow.SetActive(false);
  if (direction.x != 0.0f) {
    bp::GameObject& shown = direction.x > 0.0f ? rightArrow : leftArrow;
    shown.SetActive(true);
    bp::tween::ScaleTo(tweens, &shown, bp::Vec3(0.0f), kArrowBlinkSeconds).SetLoops(kArrowBlinks);
  }
  // The left arrow is the right one turned over.
  rightArrow.GetTransform().SetLocalScale(bp::Vec3(1.0f));
  leftArrow.GetTransform().SetLocalScale(bp::Vec3(-1.0f));
}

void MainPlayer::AddPowerUp(const PowerUp& powerUp) {
  powerUps.push_back(powerUp);
}

bool MainPlayer::HasShield() {
  return Holds(PowerUp::Effect::Shield);
}

void MainPlayer::RemoveShield() {
  RemoveFirst(PowerUp::Effect::Shield);
}

bool MainPlayer::HasInfiniteBullet() {
  return Holds(PowerUp::Effect::InfiniteAmmo);
}

void MainPlayer::RemoveInfiniteBullet() {
  RemoveFirst(PowerUp::Effect::InfiniteAmmo);
}

// The list entry serves later rounds, as ApplyPowerUps reads it only at a game's start; the rifle
// is therefore changed directly for the current one. Without a container the same boost is built
// on the spot.
void MainPlayer::AddInfiniteAmmo() {
  const auto* container = PowerUpContainer::Instance();
  AddPowerUp(container ? container->infAmmoPowerUp
                       : PowerUp{State::Hitting, PowerUp::Effect::InfiniteAmmo});
  auto* rifle = GetComponent<ShootingBehaviour>();
  if (!rifle) return;
  rifle->infiniteAmmo = true;
  rifle->remainingAmmo = HittingBehaviour::kRoundsPerRound;
  rifle->ShowAmmo();
}

void MainPlayer::SetTemporaryWeapon(const Weapon* weapon) {
  // Only the pointer is kept, so the weapon must outlive it until RemoveTheTemporaryWeapon clears
  // it. StartHitting equips it from here.
  TemporaryWeapon = weapon;
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->SetRifleModel(weapon);
}

void MainPlayer::RemoveTheTemporaryWeapon() {
  TemporaryWeapon = nullptr;
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->RefreshWeaponModel();
}
