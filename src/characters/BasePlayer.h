#pragma once
// The common base of every character round the bottle: seat, identity, round state, the
// name label and the generic death. The round flow drives characters only through
// SetState, Die and the stop operations.
//
// Components looked up on creation (animator, controller, equipment manager, label among
// the children) may be missing; every operation tolerates that.

#include <array>
#include <string_view>
#include "characters/CharacterIdentity.h"
#include "core/RandomChoice.h"
#include "mechanics/IDestroyable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Routine.h"
#include "progress/EquipmentManager.h"

namespace bp {
class Animator;
class CharacterController;
namespace ui {
class Text;
}  // namespace ui
}  // namespace bp

class Ragdoll;

class BasePlayer : public bp::Component, public IDestroyable {
 public:
  enum class State { Idle = 0, Hitting = 1, Running = 2 };
  // Walking and running styles; there is no 0.
  enum class PlayerAnimType { Panicked = 1, Default = 2, Feminine = 3, Masculine = 4 };

  // Seconds between a death and the removal of the body.
  static constexpr float kBodyRemovalDelay = 3.0f;
  // The tag of the rig's hip bone, a direct child of the character.
  static constexpr std::string_view kHipTag = "Hip";
  // Real seconds the death effect plays where the body was.
  static constexpr float kDeathEffectSeconds = 0.5f;

  void OnCreate() override;

  virtual void Reset();
  void Die() override;
  virtual void EquipIdentity();
  virtual void OnGameStart();
  virtual void StartHitting();
  virtual void StartRunning();
  virtual void GoIdle();
  virtual void StopHitting() = 0;
  virtual void StopRunning() = 0;
  virtual void DestroyCharacter();

  const CharacterIdentity& Identity() const { return identity; }
  void SetIdentity(const CharacterIdentity& value);
  void SetState(State newState);
  void SetShieldEnabled(bool value);
  void SetCharacterVisible(bool value);
  void SetWalkingType(PlayerAnimType type);
  void RandomizeIdleAnimationSpeedAndTime();
  void ResetAnimator();
  // Shows or hides the name over the head, its backing included.
  void SetNameVisible(bool visible);
  bool NameVisible() const;
  bool IsRunning() const { return isRunning_; }
  // Where the body is: the hip bone, or the second child of a character without one.
  bp::Transform& Hip();
  bool CanDie() const override { return canDie; }
  bool IsShooter() const override { return state == State::Hitting; }
  bool ShieldTakesHit(bp::Vec3 point) override;
  // Turns about the vertical to face `point`, staying upright.
  void FaceFlat(bp::Vec3 point);

  // Editor data, set by the scene builder.
  bp::Ref<bp::GameObject> targetIndicator;
  int index = 0;
  bool canDie = true;
  bp::Template onDeathEffect;
  bp::Ref<bp::GameObject> shield;

  // Looked up on creation.
  bp::Ref<bp::CharacterController> characterController;
  bp::Ref<bp::Animator> animator;
  bp::Ref<Equippable::EquipmentManager> equipmentManager;
  bp::Ref<bp::ui::Text> nameText;
  bp::Ref<Ragdoll> ragdoll;

  CharacterIdentity identity;
  State state = State::Idle;

 protected:
  // One frame's run along the course (+Z) through the character controller.
  void RunAlongCourse(float speed);
  // The run flag and the animator's running bool together.
  void SetRunning(bool running);
  // Sits at its seat on the circle round the bottle, facing it.
  void TakeSeat();
  void SetControllerEnabled(bool enabled);

 private:
  void LookUpBody();
  // After its delay, or sooner when a reload would take the body first: its effect is seen.
  bp::Routine RemoveBodyLater();
  bool isRunning_ = false;
  // Animator off, ragdoll bodies dynamic: the body falls.
  void GoLimp();
};

template <>
struct Core::Utils::tamsel::EnumValues<BasePlayer::PlayerAnimType> {
  static constexpr std::array values{
      BasePlayer::PlayerAnimType::Panicked, BasePlayer::PlayerAnimType::Default,
      BasePlayer::PlayerAnimType::Feminine, BasePlayer::PlayerAnimType::Masculine};
};
