/*
 * Runs a state machine over the controller's data: each Update takes at most one transition,
 * advances the playing state's clock, fires the clip events in that stretch of time and poses the
 * rig. Parameters set by name feed the transition conditions and are kept as floats whatever their
 * type. current_ is the playing state, or -1 before one is entered; previous_ matters only while
 * fade_ is above zero. Events and state behaviours call back into game code, which may change
 * parameters, states or the controller itself.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace bp {
namespace {

std::string_view TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Int:
      return "int";
    case ParameterType::Float:
      return "float";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// How many times [from, to) passes `moment` of a clip repeating every `length`.
int Crossings(float moment, float from, float to, float length) {
  // Each ceil counts the repeats of the moment before that time, so the difference is the number
  // in between. With length 1 and moment 0.3, a step from 0.2 to 2.5 gives ceil(2.2) - ceil(-0.1)
  // = 3 - 0 = 3.
  return static_cast<int>(std::ceil((to - moment) / length) - std::ceil((from - moment) / length));
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// Parameters restart from their defaults and current_ returns to no state, so the next Update
// enters state 0. The rig binding stays, as it belongs to the object and not to the controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_.clear();
  behaviours_.clear();
  current_ = {};
  previous_ = {};
  fade_ = 0.0f;
  if (!controller_) return;
  for (const ParameterDef& def : controller_->parameters)
    parameters_.push_back({def, def.defaultValue});
  for (const StateDef& state : controller_->states) {
    // One list per state, even an empty one, since Enter indexes behaviours_ by state; the
    // factories give this animator its own instances.
    auto& made = behaviours_.emplace_back();
    for (const auto& factory : state.behaviours) made.push_back(factory());
  }
}

// The first parameter with the name decides: a type mismatch ends the search.
const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.def.name != name) continue;
    if (parameter.def.type == type) return &parameter;
    Log::Warning("Animator on '{}': parameter '{}' is a {}, not a {}", Owner().Name(), name,
                 TypeName(parameter.def.type), TypeName(type));
    return nullptr;
  }
  Log::Warning("Animator on '{}': no parameter named '{}'", Owner().Name(), name);
  return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) {
  return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

void Animator::Set(std::string_view name, ParameterType type, float value) {
  if (Parameter* parameter = Find(name, type)) parameter->value = value;
}

void Animator::SetBool(std::string_view name, bool value) {
  Set(name, ParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetInteger(std::string_view name, int value) {
  Set(name, ParameterType::Int, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) {
  // A NaN or infinity is dropped and the old value stays.
  if (IsFinite(value)) Set(name, ParameterType::Float, value);
}
void Animator::SetTrigger(std::string_view name) {
  Set(name, ParameterType::Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
  Set(name, ParameterType::Trigger, 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
  const Parameter* parameter = Find(name, ParameterType::Bool);
  return parameter && parameter->value != 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const Parameter* parameter = Find(name, ParameterType::Int);
  return parameter ? static_cast<int>(parameter->value) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const Parameter* parameter = Find(name, ParameterType::Float);
  return parameter ? parameter->value : 0.0f;
}

void Animator::SetSpeed(float speed) {
  if (IsFinite(speed)) speed_ = std::max(0.0f, speed);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->StateIndex(state) : -1;
  if (index < 0) {
    Log::Warning("Animator on '{}': no state named '{}' to play", Owner().Name(), state);
    return;
  }
  fade_ = 0.0f;
  // Entered before the length is read, because a behaviour may set the parameter that a blend's
  // length depends on. A normalised time of 0.5 in a 1.6 s state starts at 0.8 s, and events
  // before that point are not fired.
  Enter(index, 0.0f);
  current_.time = std::max(0.0f, normalizedTime) * StateLength(index);
  ApplyPose();
}

std::string_view Animator::CurrentState() const {
  if (!controller_ || current_.state < 0) return {};
  return controller_->states[static_cast<std::size_t>(current_.state)].name;
}

float Animator::NormalizedTime() const {
  return current_.state < 0 ? 0.0f : current_.time / StateLength(current_.state);
}

void Animator::Update(float seconds) {
  if (!controller_ || controller_->states.empty() || !IsFinite(seconds) || seconds < 0.0f) return;
  const auto keep = controller_;  // an event may swap the controller
  if (!bound_) BindParts();
  if (current_.state < 0) Enter(0, 0.0f);
  const float delta = seconds * speed_;
  // Exit times are tested against the time reached by the last step; the state chosen here then
  // gets this whole step.
  TryTransitions();
  const float from = current_.time;
  current_.time += delta * StateSpeed(current_.state);
  FireEvents(current_.state, from, current_.time);
  // The outgoing state keeps moving while it fades but fires no events. If an event swapped the
  // controller, fade_ is 0 and current_.state is -1, so the rest does nothing.
  if (fade_ > 0.0f) {
    previous_.time += delta * StateSpeed(previous_.state);
    fadeElapsed_ += delta;
    if (fadeElapsed_ >= fade_) fade_ = 0.0f;
  }
  ApplyPose();
}

void Animator::Rebind() {
  bound_ = false;
  BindParts();
  fade_ = 0.0f;
  current_ = {};
  if (controller_ && !controller_->states.empty()) {
    Enter(0, 0.0f);
    ApplyPose();
  }
}

void Animator::OnEnable() {
  AnimationService::Instance().Add(*this);
}

void Animator::OnDisable() {
  AnimationService::Instance().Remove(*this);
}

void Animator::Enter(int state, float fade) {
  // Only one outgoing state is kept, so a transition during a fade drops the older one.
  if (fade > 0.0f && current_.state >= 0) {
    previous_ = current_;
    fade_ = fade;
    fadeElapsed_ = 0.0f;
  }
  current_ = {state, 0.0f};
  // Runs after current_ is set, so a behaviour sees the new state.
  for (const auto& behaviour : behaviours_[static_cast<std::size_t>(state)]) {
    behaviour->OnStateEnter(*this);
  }
}

bool Animator::TryTransitions() {
  const std::string_view here = CurrentState();
  // List order is priority: the first transition that passes wins.
  for (const TransitionDef& transition : controller_->transitions) {
    // A transition from any state is skipped while its target is playing, or it would restart that
    // state for as long as its conditions hold.
    const bool fromHere = transition.from.empty() ? transition.to != here : transition.from == here;
    if (!fromHere) continue;
    if (transition.hasExitTime && NormalizedTime() < transition.exitTime) continue;
    if (!ConditionsHold(transition)) continue;
    const int target = controller_->StateIndex(transition.to);
    if (target < 0) continue;
    // The triggers it used are spent.
    for (const Condition& condition : transition.conditions) {
      for (Parameter& parameter : parameters_) {
        if (parameter.def.name == condition.parameter &&
            parameter.def.type == ParameterType::Trigger) {
          parameter.value = 0.0f;
        }
      }
    }
    Enter(target, transition.duration);
    return true;
  }
  return false;
}

// No conditions means true; an unknown parameter means false.
bool Animator::ConditionsHold(const TransitionDef& transition) const {
  for (const Condition& condition : transition.conditions) {
    const Parameter* parameter = Lookup(condition.parameter);
    if (!parameter) return false;
    const float value = parameter->value;
    bool holds = false;
    switch (condition.mode) {
      case ConditionMode::If:
        holds = value != 0.0f;
        break;
      case ConditionMode::IfNot:
        holds = value == 0.0f;
        break;
      case ConditionMode::Greater:
        holds = value > condition.threshold;
        break;
      case ConditionMode::Less:
        holds = value < condition.threshold;
        break;
      case ConditionMode::Equals:
        holds = value == condition.threshold;
        break;
      case ConditionMode::NotEqual:
        holds = value != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::FireEvents(int state, float from, float to) {
  const StateDef& def = controller_->states[static_cast<std::size_t>(state)];
  if (!def.clip || to <= from) return;
  // Held so the names in fired stay valid if a handler swaps the controller.
  const std::shared_ptr<const AnimationClip> clip = def.clip;
  const float length = clip->Length();
  std::vector<std::string_view> fired;
  for (const AnimationEvent& event : clip->Events()) {
    int times = 0;
    if (clip->Loops()) {
      times = Crossings(event.time, from, to, length);
    } else if (from < length) {
      // A clip that does not loop passes each moment once, its last moment included.
      times = event.time >= from && (event.time < to || to >= length) ? 1 : 0;
    }
    // A long step over a loop groups repeats by event: A, A, B, B and not A, B, A, B.
    for (int i = 0; i < times; ++i) fired.push_back(event.name);
  }
  if (fired.empty()) return;
  // A handler may add or destroy components, so the loop below runs over references taken up front
  // and not over the live list.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : Owner().Components()) receivers.emplace_back(component.get());
  for (std::string_view name : fired) {
    for (const Ref<Component>& ref : receivers) {
      Component* component = ref.Get();
      auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
      if (receiver && component->IsActiveAndEnabled()) receiver->OnAnimationEvent(name);
    }
  }
}

}  // namespace bp
