#include "content/scenes/HomeScreen.h"

#include <fmt/format.h>

#include "characters/BasePlayer.h"
#include "core/DependencyHolder.h"
#include "gameui/RateUsPopup.h"
#include "gameui/TextFit.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"
#include "services/CrossPromoController.h"
#include "services/GDPRController.h"
#include "tournament/MapManager.h"
#include "tournament/TournamentController.h"

namespace content::scenes {

namespace {

// The menu's title and card sit where the names float; they show once play is pressed.
void SetNamesVisible(bool visible) {
  for (BasePlayer* player : bp::FindAll<BasePlayer>()) player->SetNameVisible(visible);
}

}  // namespace

void HomeScreen::OnStart() {
  if (auto* button = playButton.Get()) button->onClick.AddListener([this] { Play(); });
  RefreshTexts();
  if (TournamentController::Round != 0) return;
  StartRoutine(InitializePrivacyButton());
  SetNamesVisible(false);
  SetCrossPromotionHomeScreen(true);
  if (auto* prompt = bp::FindFirst<RateUsPopup>(true); prompt && RateUsPopup::ShouldShow()) {
    prompt->EnablePopup();
  }
}

void HomeScreen::OnFrame() {
  // The map is built after the screen starts; its name follows.
  RefreshTexts();
}

void HomeScreen::RefreshTexts() {
  if (auto* level = levelText.Get()) {
    level->SetText(fmt::format("LEVEL {}", TournamentController::Game()));
  }
  const auto* maps = MapManager::Instance();
  const content::Map* map = maps ? maps->CurrentMap() : nullptr;
  auto* name = mapText.Get();
  const std::string shown = map ? map->name : "";
  if (name && name->GetText() != shown) {
    name->SetText(shown);
    FitOnOneRow(*name, kMapTextSize);
  }
}

bp::Routine HomeScreen::InitializePrivacyButton() {
  // Out of time: the button keeps the state the scene gave it.
  for (float timer = kWaitForNetwork; !Core::Ads::AdsController::ConsentAnswered();
       timer -= bp::Time::Delta()) {
    if (timer <= 0.0f) co_return;
    bp::Log::Info("{} InitializePrivacyButton TIMER", timer);
    co_await bp::NextFrame();
  }
  if (auto* button = privacyButton.Get()) button->SetActive(Core::Ads::AdsController::showConsent);
}

void HomeScreen::OnClickPrivacyButton() {
  if (auto* consent = GDPRController::Instance()) consent->Show3rdScreen();
}

void HomeScreen::Play() {
  // One tournament per press, and only from the menu.
  if (played || TournamentController::Round != 0) return;
  auto* holder = DependencyHolder::Instance();
  auto* controller = holder ? holder->TournamentController() : nullptr;
  if (!controller) return;
  played = true;
  SetNamesVisible(true);
  SetCrossPromotionHomeScreen(false);
  controller->StartTheRound();
}

}  // namespace content::scenes
