/*
 * Compares a frame's shadow projection, map size and casters with those of the last redraw, by
 * value and in batch order, so reordered casters also force a redraw.
 */
#include "platform/render/ShadowCache.h"

#include <utility>

namespace bp {

void ShadowCache::Gather(const RenderFrame& frame, Casters& into) {
  into.viewProjection = frame.sun.shadowViewProjection;
  into.mapSize = frame.sun.mapSize;
  into.meshes.clear();
  into.models.clear();
  for (const DrawBatch& batch : frame.shadowBatches) {
    into.meshes.push_back(batch.mesh ? batch.mesh->Id() : 0);
    into.meshes.push_back(batch.instances.size());
    for (const DrawInstance& instance : batch.instances) into.models.push_back(instance.model);
  }
}

bool ShadowCache::NeedsRedraw(const RenderFrame& frame) {
  Gather(frame, scratch_);
  if (valid_ && scratch_ == drawn_) return false;
  // Swapping keeps both sets' vector storage for reuse.
  std::swap(drawn_, scratch_);
  valid_ = true;
  return true;
}

}  // namespace bp
