#pragma once
// What the shadow map was last drawn from. A frame whose sun projection and casters (their
// meshes and poses) are the same as then can keep the map instead of drawing it again:
// the menu and the bottle view hold still for seconds at a time.

#include <cstdint>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace bp {

class ShadowCache {
 public:
  // True when the map must be drawn for `frame`; from then on the frame's casters count
  // as what the map holds.
  bool NeedsRedraw(const RenderFrame& frame);

 private:
  struct Casters {
    Mat4 viewProjection{1.0f};
    int mapSize = kShadowMapTexels;
    std::vector<std::uint64_t> meshes;  // id and instance count of each batch
    std::vector<Mat4> models;

    bool operator==(const Casters&) const = default;
  };

  static void Gather(const RenderFrame& frame, Casters& into);

  bool valid_ = false;
  Casters drawn_;
  Casters scratch_;
};

}  // namespace bp
