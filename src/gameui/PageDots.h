#pragma once
// The dots under a pager: one per page, the current page's dot lit. The dots are the first
// child of each child of this object, gathered when it is created.

#include <vector>

#include "platform/engine/Component.h"

class PageDots final : public bp::Component {
 public:
  void OnCreate() override;
  // Lights dot `index` and puts out the one lit before; an index without a dot is ignored.
  void EnableDot(int index);

  int activatedDot = 0;
  std::vector<bp::Ref<bp::GameObject>> dotsActivatedCircles;
};
