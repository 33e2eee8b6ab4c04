#pragma once
// The outfit screen of the menu: the player's character in the outfit shown, left and
// right through the unlocked outfits, a claim-for-an-advertisement button under one not yet
// claimed (shown greyed), the lifetime statistics and the name field. An outfit shown that
// is claimed is worn at once. It stands over the menu's groups, which it hides while open;
// the back key closes it.

#include <functional>
#include <vector>

#include "core/ComponentSingleton.h"
#include "platform/engine/GameObject.h"
#include "tournament/RewardedOffer.h"

class Outfit;
namespace bp {
class VirtualCamera;
}  // namespace bp
namespace bp::ui {
class InputField;
class Text;
}  // namespace bp::ui
namespace Equippable {
class EquipmentManager;
}  // namespace Equippable

class OutfitCanvas final : public Core::Utils::tamsel::ComponentSingleton<OutfitCanvas> {
 public:
  // Shorter names become "Guest".
  static constexpr std::size_t kShortestName = 3;

  void OnFrame() override;

  // Opens the screen (with its preview) over the menu, or closes it.
  void Show(bool shown);
  bool IsShown() const { return shown_; }
  void CycleThroughOutfits(bool toTheRight);
  void OnEndEdit(const std::string& entry);
  void OnClikGetWithRV();
  void RefreshOutfitOnScreen();

  const Outfit* CurrentOutfit() const { return currentOutfit; }
  const std::vector<const Outfit*>& Outfits() const { return outfits; }

  // Set with the scene.
  bp::Ref<bp::ui::Text> deathText;
  bp::Ref<bp::ui::Text> killText;
  bp::Ref<bp::ui::Text> trophyText;
  bp::Ref<bp::ui::InputField> nameEditText;
  bp::Ref<bp::ui::Text> nameHolderText;
  bp::Ref<bp::ui::Text> outfitNameText;
  bp::Ref<bp::GameObject> getWithRVButton;
  bp::Ref<bp::GameObject> outfitRightButton;
  bp::Ref<bp::GameObject> outfitLeftButton;
  // Over the preview while the outfit shown is not claimed.
  bp::Ref<bp::GameObject> greyTint;
  // The preview character and its camera, made when the screen first opens.
  std::function<Equippable::EquipmentManager*()> buildPreview;
  bp::Ref<bp::VirtualCamera> previewCamera;

 private:
  void ShowStatistics();
  void ShowName();
  Equippable::EquipmentManager* Preview();

  bp::Ref<Equippable::EquipmentManager> equipmentManager;
  const Outfit* currentOutfit = nullptr;
  int index = 0;
  std::vector<const Outfit*> outfits;
  RewardedOffer offer;
  bool shown_ = false;
};
