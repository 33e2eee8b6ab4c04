/*
 * Runs the outfit screen, from opening it over the menu to wearing, claiming and naming. Show
 * rebuilds the list of unlocked outfits and starts at the one being worn; CycleThroughOutfits
 * moves `index` and `currentOutfit` together, and RefreshOutfitOnScreen redraws from
 * `currentOutfit`. That redraw also saves a claimed outfit as the current one, so browsing changes
 * what the player wears. Name and outfit changes both end in RefreshMainPlayer, which carries them
 * to the character in the scene.
 */
#include "tournament/OutfitCanvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "gameui/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progress/EquipmentManager.h"
#include "progress/GameDataX.h"
#include "progress/OutfitContainer.h"
#include "progress/PlayerStats.h"
#include "services/EventsAndAnalytics.h"
#include "tournament/LevelDataManager.h"
#include "tournament/OutfitClaim.h"

namespace {

using Core::Statistics::PlayerStat;
using Stats = Core::Statistics::Statistics::PlayerStats;
using Progress = GameDataX::OutfitProgress;

void SetShown(const bp::Ref<bp::GameObject>& object, bool shown) {
  if (auto* live = object.Get()) live->SetActive(shown);
}

void SetText(const bp::Ref<bp::ui::Text>& text, const std::string& value) {
  if (auto* live = text.Get()) live->SetText(value);
}

// Identity 0 again from the stored name and outfit, shown on the main player.
void RefreshMainPlayer() {
  // The identity is rebuilt first, so the player updates from the new name and outfit and not the
  // old ones.
  if (auto* levels = LevelDataManager::Instance()) levels->RefreshMainPlayerIdentity();
  auto* holder = DependencyHolder::Instance();
  if (auto* player = holder ? holder->MainPlayer() : nullptr) player->UpdateIdentity();
}

}  // namespace

void OutfitCanvas::OnFrame() {
  // While an offer is open the back key is left alone, so the screen stays up until the offer has
  // ended.
  if (shown_ && bp::Input::BackPressed() && !offer.IsOpen()) Show(false);
}

void OutfitCanvas::Show(bool shown) {
  shown_ = shown;
  Owner().SetActive(shown);
  if (auto* ui = UIManager::Instance()) {
    ui->ActivateGroup(shown ? UIGroupController::Group::None
                            : UIGroupController::Group::HomeScreen);
  }
  // In once the menu has faded out, so the two never show at once.
  if (auto* fade = GetComponent<bp::ui::CanvasGroup>(); fade && shown) {
    // Made transparent at once and faded in only after kFadeSeconds. The delayed call holds a Ref
    // and checks it, since the canvas group may be gone by then.
    fade->SetAlpha(0.0f);
    Invoke(
        [fade = bp::Ref<bp::ui::CanvasGroup>(fade)] {
          if (auto* live = fade.Get())
            FadeCanvasGroup(*live, true, UIGroupController::kFadeSeconds);
        },
        UIGroupController::kFadeSeconds, true);
  }
  if (!shown) {
    // Closing uses the preview only if it exists; calling Preview() here could build one just to
    // hide it.
    if (auto* camera = previewCamera.Get()) camera->SetEnabled(false);
    if (auto* preview = equipmentManager.Get()) preview->Owner().SetActive(false);
    return;
  }
  ShowStatistics();
  ShowName();
  const auto* catalogue = OutfitContainer::Instance();
  outfits = catalogue ? catalogue->GetAllUnlocked() : std::vector<const Outfit*>{};
  bp::Log::Info("Unlocked length : {}", outfits.size());
  currentOutfit = GameDataX::PlayerData::CurrentOutfit();
  const auto worn = std::find(outfits.begin(), outfits.end(), currentOutfit);
  // When the worn outfit is not in the unlocked list, the screen starts at entry 0 and the next
  // line moves currentOutfit to match. With an empty list currentOutfit becomes null, which the
  // other methods check for.
  index = worn == outfits.end() ? 0 : static_cast<int>(worn - outfits.begin());
  if (worn == outfits.end()) currentOutfit = outfits.empty() ? nullptr : outfits.front();
  if (auto* preview = Preview()) preview->Owner().SetActive(true);
  if (auto* camera = previewCamera.Get()) camera->SetEnabled(true);
  RefreshOutfitOnScreen();
  SetShown(outfitLeftButton, outfits.size() > 1);
  SetShown(outfitRightButton, outfits.size() > 1);
  // Opening the screen counts as having seen the new unlocks.
  Progress::SetNewUnlockWaiting(false);
}

Equippable::EquipmentManager* OutfitCanvas::Preview() {
  // Built at most once while the preview lives; without a builder the result is null and callers
  // skip the preview.
  if (!equipmentManager && buildPreview) equipmentManager = buildPreview();
  return equipmentManager.Get();
}

void OutfitCanvas::ShowStatistics() {
  SetText(deathText, fmt::format("{:.0f}", Stats::Get(PlayerStat::Death)));
  SetText(killText, fmt::format("{:.0f}", Stats::Get(PlayerStat::Kill)));
  SetText(trophyText, fmt::format("{:.0f}", Stats::Get(PlayerStat::Win)));
}

void OutfitCanvas::ShowName() {
  SetText(nameHolderText, GameDataX::PlayerData::PlayerName());
}

void OutfitCanvas::RefreshOutfitOnScreen() {
  if (!currentOutfit) return;
  if (auto* preview = Preview()) preview->Equip(currentOutfit->equipment);
  SetText(outfitNameText, currentOutfit->Name());
  const bool claimed = Progress::IsOutfitClaimed(*currentOutfit);
  if (claimed) {
    // Only a claimed outfit is stored. An unclaimed one is shown on the preview alone, under the
    // tint and with the claim button, and the player goes on wearing the last one stored.
    GameDataX::PlayerData::SetCurrentOutfit(*currentOutfit);
    RefreshMainPlayer();
  }
  SetShown(getWithRVButton, !claimed);
  SetShown(greyTint, !claimed);
}

void OutfitCanvas::CycleThroughOutfits(bool toTheRight) {
  const int count = static_cast<int>(outfits.size());
  if (count == 0) return;
  index += toTheRight ? 1 : -1;
  // Wraps at both ends: with 3 outfits, left from 0 gives -1 and then 2, and right from 2 gives 3
  // % 3 = 0.
  if (index < 0) index = count - 1;
  index %= count;
  currentOutfit = outfits[static_cast<std::size_t>(index)];
  RefreshOutfitOnScreen();
}

void OutfitCanvas::OnClikGetWithRV() {
  if (!currentOutfit || Progress::IsOutfitClaimed(*currentOutfit)) return;
  // By the time the callback runs the outfit is claimed, so the refresh takes the button and tint
  // away and puts the outfit on the main player.
  ClaimOutfitWithRV(offer, *currentOutfit, true,
                    WhileAlive(*this, [this] { RefreshOutfitOnScreen(); }));
}

void OutfitCanvas::OnEndEdit(const std::string& entry) {
  // Also true for an empty entry, so blank input keeps the old name and is not reported.
  if (std::all_of(entry.begin(), entry.end(), [](unsigned char c) { return std::isspace(c); })) {
    return;
  }
  auto* holder = DependencyHolder::Instance();
  if (auto* analytics = holder ? holder->EventsAndAnalytics() : nullptr) {
    // Reports the length in bytes, not the name itself.
    analytics->LogNameEnteredEvent(static_cast<int>(entry.size()));
  }
  GameDataX::PlayerData::SetPlayerName(entry);
  // Tests the name as stored, in bytes: "Al" has 2, below the limit of 3, and is replaced by the
  // default.
  if (GameDataX::PlayerData::PlayerName().size() < kShortestName) {
    GameDataX::PlayerData::SetPlayerName(GameDataX::PlayerData::DefaultName);
  }
  ShowName();
  RefreshMainPlayer();
}
