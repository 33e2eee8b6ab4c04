#pragma once
// A map as the editor data describes it: names, the course length, the colours, and the
// template that builds its course.

#include <string>

#include "platform/engine/Instantiate.h"
#include "platform/render/Color.h"

namespace content {

// Which levels play on a map: the shooting rotation, or one minigame's own map.
enum class MapKind { Shooting, Football, Golf, Pilates };

// The colours a course is painted with.
struct MapPalette {
  bp::Color ground;
  bp::Color track;
  bp::Color trackEdge;
  bp::Color trim;
  // Dressing colours: balloons, flags, umbrellas, gifts.
  bp::Color accent;
  bp::Color accentAlt;
  bp::Color accentThird;
  bp::Color foliage;
  bp::Color trunk;
  // The gradient sky over this map.
  bp::Color skyTop;
  bp::Color skyHorizon;
};

struct Map {
  std::string name;             // display name
  std::string nameInAnalytics;  // sent with analytics events; stem of the localised name
  bool hasSpecialName = false;  // the display name comes from the translation table
  float mapLength = 35.0f;      // metres from the circle's centre to the finish line
  MapKind kind = MapKind::Shooting;
  std::string builder;  // the course builder that dresses it
  MapPalette palette;
  bp::Template objectTemplate;  // builds the course under a fresh root
};

}  // namespace content
