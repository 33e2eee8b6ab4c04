#pragma once
// The ball levels' tools: the football, the golf ball on its tee, the pilates ball, the golf
// club the main player carries, and the burst of a ball's first hit. Each ball's root is
// scaled to its diameter (the spawner settles tools by that scale) and carries its dotted
// arc.

#include "platform/engine/GameObject.h"

namespace content {

void BuildFootball(bp::GameObject& root);
void BuildGolfBall(bp::GameObject& root);
void BuildPilatesBall(bp::GameObject& root);
// Hidden until the golf level shows it.
void BuildGolfClub(bp::GameObject& root);
void BuildBallHitBurst(bp::GameObject& root);

}  // namespace content
