/*
 * Builds the one animator controller that the characters share, from three tables: parameters,
 * states and transitions. States and transitions find each other by name, and conditions name the
 * parameters they read, so these names have to agree across the tables. The animator is driven by
 * setting parameters, and the transitions, tried in list order, then choose the next state. The
 * tables are put together on the first request and stay const afterwards, so nothing that belongs
 * to a single character can be kept here.
 */
#include "content/characters/CharacterAnimation.h"

#include <string>

#include "characters/AnimatorConstants.h"
#include "characters/RandomAnimationInteger.h"
#include "platform/anim/CharacterClips.h"

namespace content {
namespace {

using bp::ConditionMode;
using bp::ParameterType;
namespace clips = bp::clips;
namespace names = AnimatorConstants;

// The tool actions of the aim pose, by "HittingType".
struct Action {
  std::string_view state;
  int hittingType;
};
// A row gives one tool its way out of Aim and its two ways back, made by the loop in
// Transitions(). Hitting type 2, for example, leads from Aim to Throw when the shoot trigger is
// set. A new tool also needs a state in States() and a ready pose.
constexpr Action kActions[] = {
    {states::Fire, 0}, {states::Kick, 1}, {states::Throw, 2}, {states::Golf, 3}};

// The cheer variants' "CheerAnimationType" values, the end excluded.
constexpr int kFirstCheer = 2;
constexpr int kCheerEnd = 8;

// The number at the end of an entry is a value for the parameter: 2 for the run and cheer types,
// which has a clip in both blends, and 1 for the idle speed. The two stand-up triggers reuse the
// names of the states they lead to.
std::vector<bp::ParameterDef> Parameters() {
  return {{std::string(names::ShootTrigger), ParameterType::Trigger},
          {std::string(names::AimingBool), ParameterType::Bool},
          {std::string(names::AimingFocusBool), ParameterType::Bool},
          {std::string(names::RunningBool), ParameterType::Bool},
          {std::string(names::IdleTrigger), ParameterType::Trigger},
          {std::string(names::AnimationType), ParameterType::Int, 2.0f},
          {std::string(names::IdleSpeedFloat), ParameterType::Float, 1.0f},
          {std::string(parameters::HittingType), ParameterType::Int},
          {std::string(parameters::DodgeType), ParameterType::Int},
          {std::string(parameters::Cheering), ParameterType::Bool},
          {std::string(parameters::CheerType), ParameterType::Int, 2.0f},
          {std::string(states::StandUpFront), ParameterType::Trigger},
          {std::string(states::StandUpBack), ParameterType::Trigger}};
}

// A dodge clip telling the main player when the dodge starts, peaks and ends.
std::shared_ptr<const bp::AnimationClip> Dodge(const bp::AnimationClip& clip, const char* move,
                                               const char* moveEnd) {
  // The events go on a copy, because the clip passed in is const and may be used elsewhere without
  // them. Their times are fractions of the length: a clip of 2 seconds reports at 0, 0.3, 1.7 and
  // 2.
  bp::AnimationClip dodge = clip;
  const float length = dodge.Length();
  dodge.AddEvent(0.0f, "DodgeStart")
      .AddEvent(0.15f * length, move)
      .AddEvent(0.85f * length, moveEnd)
      .AddEvent(length, "DodgeEnd");
  return std::make_shared<const bp::AnimationClip>(std::move(dodge));
}

bp::StateDef Clip(std::string_view name, std::shared_ptr<const bp::AnimationClip> clip) {
  return {.name = std::string(name), .clip = std::move(clip)};
}

bp::StateDef Blend(std::string_view name, std::string_view parameter,
                   std::vector<bp::BlendEntry> entries) {
  return {.name = std::string(name),
          .blendParameter = std::string(parameter),
          .blend = std::move(entries)};
}

std::vector<bp::StateDef> States() {
  bp::StateDef idle = Clip(states::Idle, clips::Idle());
  idle.speedParameter = std::string(names::IdleSpeedFloat);
  std::vector<bp::BlendEntry> runs;
  for (int style = 1; style <= 4; ++style) {
    // The blend position equals the run style's number, so parameter value 3 asks for style 3. The
    // cast relies on RunStyle counting from 1 to 4.
    runs.push_back({static_cast<float>(style), clips::Run(static_cast<clips::RunStyle>(style))});
  }
  // Kick, throw and golf wait in the idle stance; the rifle is shouldered.
  std::vector<bp::BlendEntry> ready = {{0, clips::Aim()}, {1, clips::Idle()}, {3, clips::Idle()}};
  // Cheer types 2 to 7 are the cheer variants; each cheer picks one as it starts, so a
  // crowd at the finish does not cheer in step.
  std::vector<bp::BlendEntry> cheers;
  for (int type = kFirstCheer; type < kCheerEnd; ++type) {
    // Blend positions start at 2 but clip numbers at 0: type 2 plays Cheer(0) and type 7 plays
    // Cheer(5).
    cheers.push_back({static_cast<float>(type), clips::Cheer(type - kFirstCheer)});
  }
  bp::StateDef cheer = Blend(states::Cheer, parameters::CheerType, std::move(cheers));
  // The draw and the loop above share their bounds, so a number drawn has a clip in the blend.
  cheer.behaviours.push_back(
      RandomAnimationInteger::Factory(kFirstCheer, kCheerEnd, std::string(parameters::CheerType)));
  // Throw, hitting type 2, has no entry of its own in the ready blend; it lies between 1 and 3,
  // which are both the idle stance. Transitions name these states, so a state dropped here leaves
  // its transitions without a target.
  return {idle,
          Blend(states::Run, names::AnimationType, std::move(runs)),
          Blend(states::Aim, parameters::HittingType, std::move(ready)),
          Clip(states::GetReadyToFire, clips::Aim()),
          Clip(states::Fire, clips::Fire()),
          Clip(states::Kick, clips::Kick()),
          Clip(states::Throw, clips::Throw()),
          Clip(states::Golf, clips::GolfSwing()),
          std::move(cheer),
          Clip(states::DodgeRoll, Dodge(*clips::DodgeRoll(), "RollingDown", "RollingDownEnd")),
          Clip(states::Jump, Dodge(*clips::Jump(), "JumpingHigh", "JumpingHighEnd")),
          Clip(states::StandUpFront, clips::StandUpFront()),
          Clip(states::StandUpBack, clips::StandUpBack())};
}

bp::Condition Is(std::string_view parameter) {
  return {std::string(parameter), ConditionMode::If};
}
bp::Condition IsNot(std::string_view parameter) {
  return {std::string(parameter), ConditionMode::IfNot};
}
bp::Condition Equals(std::string_view parameter, int value) {
  return {std::string(parameter), ConditionMode::Equals, static_cast<float>(value)};
}

// An empty `from` stands for whatever state is playing. The conditions have to hold together.
bp::TransitionDef Go(std::string_view from, std::string_view to,
                     std::vector<bp::Condition> conditions) {
  return {std::string(from), std::string(to), std::move(conditions)};
}

// Back to `to` when the clip of `from` has played through.
bp::TransitionDef Finish(std::string_view from, std::string_view to,
                         std::vector<bp::Condition> conditions = {}) {
  bp::TransitionDef transition = Go(from, to, std::move(conditions));
  transition.hasExitTime = true;
  return transition;
}

// First match wins, so the interrupting transitions come first.
std::vector<bp::TransitionDef> Transitions() {
  // Run's exits show the order at work: aiming is tested before a dodge, and a dodge before
  // stopping. The dodge type is a plain number, not a trigger, so while it stays at 1 the end of a
  // roll leads to Run and from there into another roll. No entry leads into GetReadyToFire; the
  // list holds just its two exits.
  std::vector<bp::TransitionDef> list = {
      Go("", states::StandUpFront, {Is(states::StandUpFront)}),
      Go("", states::StandUpBack, {Is(states::StandUpBack)}),
      Go("", states::Idle, {Is(names::IdleTrigger)}),
      Go("", states::Cheer, {Is(parameters::Cheering)}),
      Go(states::Cheer, states::Idle, {IsNot(parameters::Cheering)}),
      Go(states::Idle, states::Aim, {Is(names::AimingBool)}),
      Go(states::Run, states::Aim, {Is(names::AimingBool)}),
      Go(states::Idle, states::Run, {Is(names::RunningBool)}),
      Go(states::Run, states::DodgeRoll, {Equals(parameters::DodgeType, 1)}),
      Go(states::Run, states::Jump, {Equals(parameters::DodgeType, 2)}),
      Go(states::Run, states::Idle, {IsNot(names::RunningBool)}),
      Go(states::Aim, states::Idle, {IsNot(names::AimingBool)}),
      Go(states::GetReadyToFire, states::Fire, {Is(names::ShootTrigger)}),
      Go(states::GetReadyToFire, states::Idle, {IsNot(names::AimingBool)}),
      Finish(states::DodgeRoll, states::Run),
      Finish(states::Jump, states::Run),
      Finish(states::StandUpFront, states::Idle),
      Finish(states::StandUpBack, states::Idle)};
  for (const Action& action : kActions) {
    list.push_back(
        Go(states::Aim, action.state,
           {Is(names::ShootTrigger), Equals(parameters::HittingType, action.hittingType)}));
    // The conditional return must precede the plain one: a character still aiming goes back to
    // Aim, and otherwise the next entry takes it to Idle. In the reverse order Idle would match
    // first even while aiming.
    list.push_back(Finish(action.state, states::Aim, {Is(names::AimingBool)}));
    list.push_back(Finish(action.state, states::Idle));
  }
  return list;
}

}  // namespace

std::shared_ptr<const bp::AnimatorController> CharacterAnimatorController() {
  static const auto controller = std::make_shared<const bp::AnimatorController>(
      bp::AnimatorController{Parameters(), States(), Transitions()});
  return controller;
}

}  // namespace content
