#pragma once
// Frame sizes against what the GPU can make: its limits and its memory both cap the size of
// the frame surfaces, and a run that asks for more is refused before its first frame.

#include <string>

#include "platform/render/Camera.h"

namespace bp {

class GlRenderer;

// True when `renderer` can draw frames of `wanted`. Otherwise `error` says so in one line,
// naming a frame of the same shape, within a tenth of the largest, that it can draw.
bool CheckFrameSize(GlRenderer& renderer, PixelSize wanted, std::string& error);

}  // namespace bp
