#pragma once
// The round-start count, 3, 2, 1 on the clock (the round before it may end in slow motion),
// each number punched in.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp::ui {
class Text;
}

class Countdown final : public bp::Component {
 public:
  void Play();

  bp::Ref<bp::ui::Text> text;

  static constexpr int kSeconds = 3;

 private:
  bp::Routine Count();

  bp::RoutineHandle counting_;
};
