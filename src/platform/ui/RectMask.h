#pragma once
// RectMask: clips the element's children (not the element itself) to its rectangle's
// screen bounds, for drawing and for hit tests. Masks inside masks intersect.

#include "platform/engine/Component.h"

namespace bp::ui {

class RectMask final : public Component {};

}  // namespace bp::ui
