#pragma once
// The round-start count, 3, 2, 1 on the clock (the round before it may end in slow motion),
// each number punched in.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp::ui {
class Graphic;
class Text;
}  // namespace bp::ui

class Countdown final : public bp::Component {
 public:
  void Play();

  bp::Ref<bp::ui::Text> text;
  // A disc behind the number, shown only while it counts, so it reads over any scene.
  bp::Ref<bp::ui::Graphic> badge;
  static constexpr float kBadgeAlpha = 0.7f;

  static constexpr int kSeconds = 3;

 private:
  bp::Routine Count();

  bp::RoutineHandle counting_;
};
