#pragma once
// What an animator plays, as data content fills in: parameters, states (a clip, or a
// blend of clips along a number parameter), and transitions with conditions. One
// controller may drive many animators; each animator keeps its own state.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace bp {

class Animator;

enum class ParameterType { Bool, Int, Float, Trigger };

struct ParameterDef {
  std::string name{};
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

// Runs when its state is entered (e.g. to pick a random variant).
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator) = 0;
};

// One clip of a blend, placed at a value of the blend parameter.
struct BlendEntry {
  float threshold = 0.0f;
  std::shared_ptr<const AnimationClip> clip{};
};

struct StateDef {
  std::string name{};
  std::shared_ptr<const AnimationClip> clip{};  // or, when empty, the blend below
  std::string blendParameter{};                 // int or float
  std::vector<BlendEntry> blend{};              // sorted by threshold
  float speed = 1.0f;
  std::string speedParameter{};  // a float multiplying the speed, if named
  std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours{};
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  std::string parameter{};
  ConditionMode mode = ConditionMode::If;  // If: a bool set, or a trigger fired
  float threshold = 0.0f;
};

struct TransitionDef {
  std::string from{};  // empty: from any state
  std::string to{};
  std::vector<Condition> conditions{};  // all must hold
  bool hasExitTime = false;
  float exitTime = 1.0f;   // normalised time of the source state that must have passed
  float duration = 0.15f;  // cross-fade, seconds
};

struct AnimatorController {
  std::vector<ParameterDef> parameters{};
  std::vector<StateDef> states{};  // the first is the default state
  std::vector<TransitionDef> transitions{};

  // Index of the state with this name, or -1.
  int StateIndex(std::string_view name) const;
};

}  // namespace bp
