#pragma once
// The body every character shares: skin, face, torso and shorts.

#include <vector>

#include "content/characters/CharacterLook.h"
#include "content/characters/Piece.h"

namespace content {

inline constexpr const char* kTorsoName = "Body.Torso";

// The pieces of a body in the look's colours; the torso is white, for the clothes' print.
std::vector<Piece> BodyPieces(const CharacterLook& look);

}  // namespace content
