#pragma once
// Plays an AnimatorController on the rig under its object. Ticked in the engine's Animate
// phase by Time::Delta() × Speed() while enabled; Update(seconds) advances it by hand.
//
// Parameters are set by name; a name the controller lacks logs a warning and changes
// nothing. A trigger stays set until a transition uses it (or ResetTrigger). Events of the
// playing clip fire once per crossing, however long the step: the object's components
// that implement AnimationEventReceiver are told the event's name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Component.h"

namespace bp {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};

class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed);

  // Jumps to the state at a normalised time, without a cross-fade.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  // Advances by `seconds` of animation (before Speed), poses the rig.
  void Update(float seconds);
  // Finds the rig's parts again and returns to the default state at its start, posed;
  // parameter values are kept.
  void Rebind();

  std::string_view CurrentState() const;
  // Seconds into the current state divided by its length (grows past 1 when looping).
  float NormalizedTime() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    ParameterDef def;
    float value;
  };
  struct Playing {
    int state = -1;
    float time = 0.0f;  // seconds into the state
  };

  Parameter* Find(std::string_view name, ParameterType type);
  const Parameter* Find(std::string_view name, ParameterType type) const;
  void Set(std::string_view name, ParameterType type, float value);
  const Parameter* Lookup(std::string_view name) const;  // any type, no warning
  float BlendValue(const StateDef& state) const;
  float StateLength(int state) const;
  float StateSpeed(int state) const;
  Pose SampleState(const Playing& playing) const;
  void Enter(int state, float fade);
  bool TryTransitions();
  bool ConditionsHold(const TransitionDef& transition) const;
  void FireEvents(int state, float from, float to);
  void ApplyPose();
  void BindParts();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
  Playing current_;
  Playing previous_;
  float fade_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  float speed_ = 1.0f;
  std::vector<Ref<GameObject>> parts_;  // by rig part, empty where missing
  std::vector<Vec3> restPositions_;
  std::vector<Quat> restRotations_;
  std::vector<bool> restKnown_;
  bool bound_ = false;
};

}  // namespace bp
