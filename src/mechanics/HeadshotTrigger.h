#pragma once
// SpecialShotTrigger, the trigger on a character's head or backside: the first bullet that
// enters it, or lively ball that leaves it, makes the kill a special shot, worth a money bonus
// when the character dies. A ball counts on the way out: it has only just killed the runner
// it passed through, so what counts is that it could still kill, not that it had hit no one.
// It fires at most once, and never for the round's own shooter.

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"

class SpecialShotTrigger final : public bp::Component {
 public:
  enum class Type { Headshot = 0, Buttshot = 1 };

  void OnTriggerEnter(bp::Collider& other) override;
  void OnCollisionEnter(const bp::Collision& collision) override;
  void OnTriggerExit(bp::Collider& other) override;
  void OnCollisionExit(const bp::Collision& collision) override;

  void Trigger();
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled) { isEnabled = enabled; }

  Type trigger = Type::Headshot;
  bool isShot = false;
  // The flying money spawned where the shot landed.
  bp::Template moneyTemplate;

 private:
  void OnEnteredBy(const bp::GameObject& other);
  void OnLeftBy(const bp::GameObject& other);

  bool isEnabled = true;
};
