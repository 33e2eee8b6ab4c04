#pragma once
// The shot bonus as it is earned: every kill that adds to the tournament's level-end money
// pops a "+30" label on the shooting screen, which rises and fades. Quick kills stack their
// labels so that none hides another.

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/math/Math.h"
#include "platform/rx/Subscription.h"

namespace bp::ui {
class RectTransform;
class Text;
}  // namespace bp::ui

// One label: "+" and an amount, with its animation.
class MoneyBonus final : public bp::Component {
 public:
  void Set(int amount);
  // Pops in, rises and fades on real time, then goes.
  void Show();

  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kRiseSeconds = 1.1f;
  static constexpr float kRise = 150.0f;
  static constexpr float kFadeSeconds = 0.4f;

  // Set with the template.
  bp::Ref<bp::ui::Text> text;
};

class MoneyBonusDisplayer final : public bp::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  // Pops a label of `amount` (the running total itself is the tournament's).
  void ShowBonus(int amount);

  // Labels still showing.
  int Shown() const;

  // Set with the scene: the labels are made under the parent of `origin`, centred on it and
  // `stackStep` lower for each label still showing; the template makes one label with its
  // MoneyBonus and a RectTransform.
  bp::Ref<bp::ui::RectTransform> origin;
  float stackStep = 120.0f;
  bp::Template moneyBonusTemplate;

 private:
  bp::rx::Subscription bonuses_;
};
