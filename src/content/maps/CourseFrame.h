#pragma once
// The part every course shares: ground, track, the pad under the bottle circle, the
// finish line with its arch, and the markers of CourseLayout.

#include "content/maps/CourseBuild.h"

namespace content {

CourseLayout& BuildCourseFrame(const CourseBuild& build);

}  // namespace content
