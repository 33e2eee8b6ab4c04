#pragma once
// The rest of the main menu around the home screen's level card and play button: the
// version, the progress bar of the coming levels, the multi-shot notice, the markers of new
// weapons and outfits, the sound and vibration switches, the settings button and the
// entries to the party house, the weapon shop and the outfits.
//
// Every start applies the stored settings (SettingsController), so a reload never leaves
// the engine out of step with the switches shown.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTypes.h"

namespace bp::ui {
class Image;
class RectTransform;
class Text;
}  // namespace bp::ui
enum class ProgressIcon;

namespace content::scenes {

class MainMenuCanvas final : public bp::Component {
 public:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnClickMultishootUnlockOkay();
  void ShowPartyHouse(bool value);
  void OnClickVolumeButton();
  void OnClickHapticButton();
  void RefreshUnlockNotifications();
  void SetupProgressBar();
  void SetupSettingsScreen();

  static constexpr int MultishootOnGamesWon = 3;
  static constexpr float kWaitForShootingMode = 10.0f;
  static constexpr float kSwitchSeconds = 0.33f;
  static constexpr float kEntryNoticeSeconds = 2.0f;

  bp::Ref<bp::ui::Text> versionText;
  bp::Ref<bp::GameObject> newWeaponIdentifier;
  bp::Ref<bp::GameObject> newOutfitIdentifier;
  bp::Ref<bp::GameObject> progressBar;
  // Child 0 of a slot: the played or current marker; child 1: its icons, one child per
  // ProgressIcon after None, named as the icon.
  std::vector<bp::Ref<bp::ui::RectTransform>> progressBarItems;
  bp::Ref<bp::GameObject> multishootUnlockPanel;
  bp::Ref<bp::ui::Image> soundBG;
  bp::Ref<bp::ui::Image> hapticBG;
  bp::Ref<bp::ui::Text> soundLabel;
  bp::Ref<bp::ui::Text> hapticLabel;

  // The screens of the weapon shop, the outfits and the party house are built elsewhere;
  // whoever builds one sets how it opens. Unset, the entry says it is coming.
  std::function<void()> openWeaponShop;
  std::function<void()> openOutfits;
  std::function<void(bool shown)> showPartyHouse;
  void OnClickWeaponShop();
  void OnClickOutfits();
  bp::Ref<bp::ui::Text> entryNotice;

  bool MultishootNoticeShown() const { return multishootShown; }

  // The buttons beside the circle, where the characters' name tags float once a round
  // begins: they go at once when play is pressed rather than with the menu's fade.
  std::vector<bp::Ref<bp::GameObject>> sideButtons;
  void HideSideButtons();

 private:
  bp::Routine ShowAndSetProgressBar();
  void AnimateSwitch(bp::ui::Image* background, bp::tween::TweenHandle& running, bool on);
  void ShowSwitchLabels();
  void ShowEntryNotice();
  bp::Routine HideEntryNotice();

  bp::tween::TweenHandle soundColor;
  bp::tween::TweenHandle hapticColor;
  bp::RoutineHandle noticeTimer;
  bool multishootShown = false;
};

}  // namespace content::scenes
