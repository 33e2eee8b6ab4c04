/*
 * Looks up camera anchors by name and collects the first point of each lane on a built course.
 */
#include "core/CourseLayout.h"

namespace content {

bp::Transform* CourseLayout::CameraAnchor(std::string_view view) const {
  bp::GameObject* anchors = cameraAnchors.Get();
  return anchors ? anchors->GetTransform().Find(view) : nullptr;
}

std::vector<bp::Vec3> CourseLayout::PathStarts() const {
  std::vector<bp::Vec3> starts;
  for (const bp::Ref<bp::GameObject>& path : paths) {
    // Missing or empty paths are skipped, so an index in the result need not match the one in
    // paths.
    if (path && path->GetTransform().ChildCount() > 0) {
      starts.push_back(path->GetTransform().Child(0)->Position());
    }
  }
  return starts;
}

}  // namespace content
