#pragma once
// A testers' field for the scene's colour saturation: it starts the colour adjustment at
// saturation 2; a typed whole number (its last character dropped, as the field's end-of-edit
// text carries one) becomes the saturation, and anything else changes nothing.

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp {
class PostProcessVolume;
}  // namespace bp
namespace bp::ui {
class Text;
}  // namespace bp::ui

class PostProcessingEditor final : public bp::Component {
 public:
  static constexpr float kStartingSaturation = 2.0f;

  void OnStart() override;
  void OnEndEdit(const std::string& typed);
  // The saturation `typed` asks for, or none when it is not a whole number.
  static std::optional<int> SaturationOf(const std::string& typed);

  bp::Ref<bp::PostProcessVolume> postProcessing;
  bp::Ref<bp::ui::Text> holderText;
};
