#pragma once
// A representative round for measuring and looking at the renderer: ten characters of
// about forty primitives each running down a course, a finish arch, confetti, an aim
// line and trails, seen from the follow camera.

#include "platform/engine/Scene.h"

namespace bp::bench {

inline constexpr int kCharacters = 10;

void BuildDemoScene(Scene& scene);

}  // namespace bp::bench
