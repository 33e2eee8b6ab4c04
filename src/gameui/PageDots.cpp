/*
 * Keeps at most one of the circles found in OnCreate lit, with activatedDot as its index, or -1
 * for none.
 */
#include "gameui/PageDots.h"

#include "platform/engine/GameObject.h"

void PageDots::OnCreate() {
  dotsActivatedCircles.clear();
  for (bp::Transform* dot : Owner().GetTransform().Children()) {
    // Children without a circle are skipped, so an index counts only the dots that have one.
    if (dot->Children().empty()) continue;
    bp::GameObject& circle = dot->Children().front()->Object();
    circle.SetActive(false);
    dotsActivatedCircles.emplace_back(&circle);
  }
  const int first = activatedDot;
  // Every circle is off by now. If the starting index has no dot, this stays -1 and none is lit.
  activatedDot = -1;
  EnableDot(first);
}

void PageDots::EnableDot(int index) {
  const int count = static_cast<int>(dotsActivatedCircles.size());
  if (index < 0 || index >= count) return;
  if (activatedDot >= 0 && activatedDot < count) {
    if (auto* lit = dotsActivatedCircles[activatedDot].Get()) lit->SetActive(false);
  }
  activatedDot = index;
  if (auto* circle = dotsActivatedCircles[index].Get()) circle->SetActive(true);
}
