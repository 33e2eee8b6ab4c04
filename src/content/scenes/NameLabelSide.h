#pragma once
// Keeps a name label on the side of its character away from the bottle in the views from
// straight above, where a label over the head of a character on the near side would stand
// on the bottle's disc.

#include "platform/engine/Component.h"

namespace content::scenes {

class NameLabelSide final : public bp::Component {
 public:
  void OnLateFrame() override;

 private:
  bool under_ = false;
};

}  // namespace content::scenes
