#pragma once
// A map's predefined lanes and which of them are taken this round. The round's runners do
// not follow them; they are map data that the course builder lays out.

#include <vector>

#include "platform/engine/Component.h"

class NavigatorPath final : public bp::Component {
 public:
  // In running order.
  std::vector<bp::Ref<bp::GameObject>> points;
};

class NavigatorPathHolder final : public bp::Component {
 public:
  void OnCreate() override;

  // Every path free again.
  void RefreshPathStates();
  // A free path, now taken; null when every path is taken.
  NavigatorPath* GetRandomUnoccupiedPath();

  std::vector<bp::Ref<NavigatorPath>> paths;
  std::vector<bool> pathOccupationStates;
};
