#pragma once
// The rating prompt the menu shows once after the first won game: a yes/no question or a
// row of stars to drag across, as the remote configuration decided for the device. A
// liking answer opens the store page; any answer stores that it was answered.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Device.h"
#include "platform/ui/PointerEvents.h"

namespace bp::ui {
class Graphic;
}  // namespace bp::ui

class RateUsPopup final : public bp::Component {
 public:
  // While no answer is stored and at least one game was won.
  static bool ShouldShow();
  void EnablePopup();
  void OnClickYes();
  void OnClickNo();

  bp::Ref<bp::GameObject> yesNo;
  bp::Ref<bp::GameObject> stars;
  bp::Ref<bp::GameObject> bg;
  std::shared_ptr<bp::sdk::Device> device;
  std::string storeAddress;  // the app's store page

 private:
  void Answered();
};

// The star row: press, drag across and release; more than three lit stars is a yes.
class StarEnabler final : public bp::Component,
                          public bp::ui::IPointerDownHandler,
                          public bp::ui::IPointerUpHandler {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnPointerDown(bp::ui::PointerEvent& event) override;
  void OnPointerUp(bp::ui::PointerEvent& event) override;

  // Lights the first `starNo` stars, clamped to 1 .. the number of stars.
  void EnableStars(int starNo);
  // How many stars a pointer at x lights, for a row centred at `rowX` of stars `starLength`
  // wide (x and rowX in the same units).
  static int StarsAt(float x, float rowX, float starLength);

  std::vector<bp::Ref<bp::ui::Graphic>> starImages;  // the lit stars, left to right
  bp::Ref<RateUsPopup> popup;
  int enabledStar = 1;

 private:
  bool isMouseDown = false;
  float starLength = 0.0f;
};
