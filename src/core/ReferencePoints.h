#pragma once
// The round's fixed points that several folders measure from. The components that own them
// (the finish volume, the bottle) set them while they live; null when there is none.

#include "platform/engine/GameObject.h"

namespace ReferencePoints {

// The live finish line; the follow view, the shooters and the prank tools measure from it.
inline bp::Ref<bp::GameObject> finishLine;
// The live bottle: the centre of the circle, for the characters and the shooters.
inline bp::Ref<bp::GameObject> bottle;

}  // namespace ReferencePoints
