#pragma once
// The character template: a rig of primitives in the given look, ready for the game's
// player components to find on the root.
//
// The root gets an Animator (CharacterAnimatorController), a CharacterController capsule,
// a CharacterEquipmentController that knows every catalogue item's pieces (made when first
// worn; the torso is its body mesh, the body's pieces its body renderers) and an
// EquipmentManager wearing the look's outfit.
// The rig parts get ragdoll bodies, kinematic until the character falls. An "Anchor.Head"
// over the head and an "Anchor.Hand" in the right hand hold name labels and tools.

#include "content/characters/CharacterLook.h"
#include "platform/engine/GameObject.h"

namespace content {

inline constexpr const char* kHeadAnchor = "Anchor.Head";
inline constexpr const char* kHandAnchor = "Anchor.Hand";

inline constexpr float kCapsuleHeight = 2.1f;  // units, the hair included
inline constexpr float kCapsuleRadius = 0.32f;

void BuildCharacter(bp::GameObject& root, const CharacterLook& look);

}  // namespace content
