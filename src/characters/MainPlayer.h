#pragma once
// The user's character, seat 0. While an AI shoots it runs under the player's thumb
// (RunningBehaviour), dodges by a swipe up (jump) or down (roll), or by the keyboard, and
// cheers once past the finish. The power-ups bought for the coming rounds are static: they
// outlive the round scene. The hitting behaviours come with the weapons.

#include <vector>

#include "characters/BasePlayer.h"
#include "characters/PowerUp.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Event.h"

class RunningBehaviour;
class Weapon;

class MainPlayer final : public BasePlayer, public bp::AnimationEventReceiver {
 public:
  static constexpr const char* kYouSuffix = " <size=-5>(You)</size>";

  enum class DodgeState { Null = 0, Rolling = 1, RollingEnded = 2, Jumping = 3, JumpingEnded = 4 };
  // "dodgeType" of the animator.
  static constexpr int kRoll = 1;
  static constexpr int kJump = 2;
  // The target indicator: child 1 the lock marker, 2 and 3 the arrows of the +X and -X
  // sides (child 0 is its ring).
  static constexpr std::size_t kIndicatorParts = 4;
  static constexpr float kLockSeconds = 0.25f;
  static constexpr float kArrowBlinkSeconds = 0.2f;
  static constexpr int kArrowBlinks = 5;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Reset() override;
  void Die() override;
  void EquipIdentity() override;
  void OnGameStart() override;
  void StartRunning() override;
  void StartHitting() override;
  void StopHitting() override;
  void StopRunning() override;

  // Identity 0 from the level data, shown again.
  void UpdateIdentity();
  // The finish line reached while an AI shoots: safe for the round, cheering at the camera.
  void OnFinishCrossed();
  // Running under the player's control and still in the round: the joystick shows.
  bool CanSteer() const;
  // Plays a dodge of `type` (kRoll or kJump) when dodging is available.
  void Dodge(int type);
  // The warning of an AI's shot: targeted or not, the lock marker when `isHit` (shown after
  // `waitingForHexagon` seconds), and the arrow of the side the shot passes on.
  void AnimateTargetIndicator(bool isTarget, bool isHit, bp::Vec3 direction,
                              float waitingForHexagon);
  void OnAnimationEvent(std::string_view name) override;

  static void AddPowerUp(const PowerUp& powerUp);
  static bool HasShield();
  static void RemoveShield();
  static bool HasInfiniteBullet();
  static void RemoveInfiniteBullet();
  // Infinite ammunition from now on, the rifle in hand refilled for the rest of the round.
  void AddInfiniteAmmo();
  // Power-ups granted for the coming rounds; they survive scene reloads.
  static inline std::vector<PowerUp> powerUps;

  // A weapon lent for the tournament: shown on the tool and taken up at the next shot.
  static bool HasTemporaryWeapon() { return TemporaryWeapon != nullptr; }
  void SetTemporaryWeapon(const Weapon* weapon);
  static void RemoveTheTemporaryWeapon();
  static inline const Weapon* TemporaryWeapon = nullptr;

  bool isDodging = false;
  DodgeState dodgeState = DodgeState::Null;
  bp::Vec2 startPos{0.0f};
  bp::Vec2 direction{0.0f};
  bp::Ref<RunningBehaviour> runningBehaviour;
  // Points out the user's character round the bottle; goes when the action starts.
  bp::Ref<bp::GameObject> indicator;

  // Raised once when a death is accepted; the round flow listens (round lost).
  bp::Event<> Died;

 private:
  void ApplyPowerUps();
  void ReadSwipe();
  void SetRunningBehaviourEnabled(bool enabled);
  void Cheer();
  // The one-time dodge hint: the game freezes until the first dodge.
  bp::Routine DodgeHint();
  void EndDodgeHint();

  bool dodgeHintPlaying = false;
  // The current gesture began on the joystick: it steers and never dodges.
  bool gestureSteers = false;
};
