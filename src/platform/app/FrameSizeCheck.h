#pragma once
// Frame sizes against what the GPU can make: its limits and its memory both cap the size of
// the frame surfaces, and a run that asks for more is refused before its first frame.

#include <functional>
#include <string>

#include "platform/render/Camera.h"

namespace bp {

class GlRenderer;

// True when `renderer` can draw frames of `wanted`. Otherwise `error` says so in one line,
// naming the GPU's largest size, or a frame of the same shape within a tenth of the largest
// its memory holds.
bool CheckFrameSize(GlRenderer& renderer, PixelSize wanted, std::string& error);

// The same judgement over any GPU: `limits` per direction, `canDraw` trying the surfaces.
bool CheckFrameSize(const std::function<bool(PixelSize)>& canDraw, PixelSize limits,
                    PixelSize wanted, std::string& error);

}  // namespace bp
