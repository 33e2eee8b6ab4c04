#pragma once
// The party-house screen: the room seen through its own camera, and the panel of upgrade
// buttons along the bottom, which slides away while a prop is upgraded. Show opens and
// closes the whole party house (room, screen and camera) from the menu.

#include <functional>

#include "core/CameraView.h"
#include "core/ComponentSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

class PartyHouseCanvas final : public Core::Utils::tamsel::ComponentSingleton<PartyHouseCanvas> {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kHiddenY = -1000.0f;

  void OnFrame() override;

  // Opens the party house (the room, its camera, the PartyHouse group, fresh buttons) or
  // closes it back to the menu.
  void Show(bool shown);
  bool IsShown() const { return shown_; }
  void ShowButtons();
  void HideButtons();
  // Every upgrade button of the loaded scenes.
  static void RefreshAllButtons();

  // Set with the scene.
  bp::Ref<bp::ui::RectTransform> buttons;
  bp::Ref<bp::GameObject> room;
  // Builds the room the first time the party house opens: rounds never pay for it.
  std::function<bp::GameObject*()> buildRoom;
  // The room, built if it is not yet.
  bp::GameObject* Room();

 private:
  void SlideTo(float y);

  bool shown_ = false;
  // Where the camera goes back to on closing.
  Core::CameraView menuView_ = Core::CameraView::StartingCam;
};
