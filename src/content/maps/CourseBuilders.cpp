/*
 * Maps course names to their dressings and wraps the chosen one in a template that builds the
 * common frame before the dressing.
 */
#include <array>

#include "content/maps/CourseBuild.h"
#include "content/maps/CourseFrame.h"
#include "platform/engine/GameObject.h"

namespace content {
namespace {

// Static storage keeps the returned span and pointers valid for the whole run.
constexpr std::array kBuilders = {
    CourseBuilder{"garden_party", DressGardenParty},
    CourseBuilder{"beach", DressBeach},
    CourseBuilder{"snowy_backyard", DressSnowyBackyard},
};

}  // namespace

std::span<const CourseBuilder> CourseBuilders() {
  return kBuilders;
}

// The match is exact, including case; an unknown name gives null, which callers have to check.
const CourseBuilder* FindCourseBuilder(std::string_view name) {
  for (const CourseBuilder& builder : kBuilders) {
    if (builder.name == name) return &builder;
  }
  return nullptr;
}

bp::Template CourseTemplate(const CourseBuilder& builder, const MapPalette& palette, float length,
                            MapKind kind) {
  // Palette and dressing are captured by value because the template may run after the arguments
  // are gone; the build's references live only for the call.
  return [dress = builder.dress, palette, length, kind](bp::GameObject& root) {
    PropKit kit;
    const CourseBuild build{kit, root.GetTransform(), palette, length, kind};
    BuildCourseFrame(build);
    dress(build);
  };
}

}  // namespace content
