#pragma once
// The points of the course that characters measure from, set by whoever owns them: the
// finish line by the finish line's component. Empty while no course is built.

#include "platform/engine/Component.h"

namespace CourseMarks {

inline bp::Ref<bp::GameObject> finishLine;

}  // namespace CourseMarks
