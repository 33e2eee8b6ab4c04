#pragma once
// One place on the winner podium: a character dressed as the player who took it, with the
// name over its head, cheering.

#include "characters/CharacterIdentity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp {
class Animator;
}
namespace bp::ui {
class Text;
}

class PodiumCharacter final : public bp::Component {
 public:
  void OnCreate() override;

  // Wears the identity's equipment and shows its name.
  void Set(const CharacterIdentity& identity);
  // A cheer of its own, at a speed of its own, so the three never move as one.
  void Animate();
  void ShowName(bool shown);

  bp::Ref<bp::Animator> animator;
  bp::Ref<bp::ui::Text> nameText;
};
