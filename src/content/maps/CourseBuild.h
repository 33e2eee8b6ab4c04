#pragma once
// What a course builder works with: the kit, the map's root, its colours and its length.
// Builders place their dressing at |x| >= kDressingX so that the runnable strip stays
// clear, and keep tall pieces further out still.

#include <span>
#include <string_view>

#include "content/props/PropKit.h"
#include "core/CourseLayout.h"
#include "core/Map.h"

namespace content {

inline constexpr float kDressingX = CourseLayout::kCourseWidth * 0.5f + 0.5f;
// Tall pieces (trees, umbrellas) stand at least this far out.
inline constexpr float kTallDressingX = 9.5f;
// The house behind the circle stands back of where the follow view starts a turn, about 12 m
// behind the seats and 4 m up: a camera inside it saw only the underside of its roof.
inline constexpr float kHouseZ = -18.0f;

struct CourseBuild {
  PropKit& kit;
  bp::Transform& root;
  const MapPalette& palette;
  float length;                      // the finish line's distance along +Z
  MapKind kind = MapKind::Shooting;  // the level it is played in, which picks the finish
};

using CourseDressing = void (*)(const CourseBuild&);

struct CourseBuilder {
  std::string_view name;
  CourseDressing dress;
};

// Every builder a map may name in maps.json.
std::span<const CourseBuilder> CourseBuilders();
const CourseBuilder* FindCourseBuilder(std::string_view name);

// The common course (ground, track, circle pad, finish, markers) dressed by `builder`.
bp::Template CourseTemplate(const CourseBuilder& builder, const MapPalette& palette, float length,
                            MapKind kind = MapKind::Shooting);

// The dressings, one file each.
void DressGardenParty(const CourseBuild& build);
void DressBeach(const CourseBuild& build);
void DressSnowyBackyard(const CourseBuild& build);

}  // namespace content
