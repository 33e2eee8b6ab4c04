/*
 * Runs the menu that lies over the round scene, from the name prompt to the press that starts a
 * tournament. OnStart fills the texts and shows either the name field or the start button; a name
 * that passes the check is stored, spread to the label and the main player, and swaps the two. At
 * round 0 it also hides the floating names and shows the menu's extras. Play undoes that: it
 * starts the round, and a routine brings the names back once the camera has moved on.
 */
#include "content/scenes/HomeScreen.h"

#include <fmt/format.h>

#include "characters/BasePlayer.h"
#include "characters/MainPlayer.h"
#include "content/scenes/MainMenuCanvas.h"
#include "core/DependencyHolder.h"
#include "core/ShownName.h"
#include "gameui/PlayerNameRule.h"
#include "gameui/RateUsPopup.h"
#include "gameui/TextFit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/CameraBrain.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8Edit.h"
#include "progress/GameDataX.h"
#include "progress/PlayerStats.h"
#include "services/AdsController.h"
#include "services/CrossPromoController.h"
#include "services/EventsAndAnalytics.h"
#include "services/GDPRController.h"
#include "tournament/CameraManager.h"
#include "tournament/LevelDataManager.h"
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
  RefreshPlayerName();
  RefreshStats();
  // The field and the start button exclude each other: a player who may still choose a name cannot
  // start until SetPlayerName accepts one and swaps them.
  const bool prompt = MayChooseName();
  if (auto* field = nameInputField.Get()) field->SetActive(prompt);
  if (auto* limits = characterLimits.Get()) limits->SetActive(false);
  if (auto* start = startButton.Get()) start->SetActive(!prompt);
  // The scene is rebuilt for every round, so this runs in later rounds too. What follows belongs
  // to the menu alone; names hidden in round 1 would stay hidden, since Play returns early there
  // and never starts the routine that shows them.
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
  // Called every frame, so the text is set and fitted again only when the name changes. Without a
  // map the name is empty, which clears an old one.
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
    // The timer is lowered after the resume, so each pass subtracts the new frame's delta. If
    // consent is already answered, the loop body never runs and the button is set without waiting.
    co_await bp::NextFrame();
  }
  if (auto* button = privacyButton.Get()) button->SetActive(Core::Ads::AdsController::showConsent);
}

void HomeScreen::OnClickPrivacyButton() {
  if (auto* consent = GDPRController::Instance()) consent->Show3rdScreen();
}

bool HomeScreen::MayChooseName() {
  // Both must hold: a stored name ends the prompt, and so does having gone past the first game.
  return !GameDataX::Has(SettingsKeys::PlayerName) && GameDataX::Statistics::IsTheFirstGamePlayed();
}

bool HomeScreen::NamePromptShown() const {
  const auto* field = nameInputField.Get();
  // Asks for the whole hierarchy, so a field that is itself active under a hidden parent counts as
  // not shown.
  return field && field->ActiveInHierarchy();
}

void HomeScreen::SetPlayerName(const std::string& name) {
  // A refused name stores nothing and leaves the field open beside the limits text, so the player
  // can try again.
  if (CheckPlayerName(name) != NameVerdict::Accepted) {
    if (auto* limits = characterLimits.Get()) limits->SetActive(true);
    return;
  }
  const std::string kept = TrimmedName(name);
  GameDataX::PlayerData::SetPlayerName(kept);
  // Must follow the store, because the refresh reads the name back from PlayerData.
  RefreshPlayerName();
  if (auto* events = EventsAndAnalytics::Instance()) {
    // Counts code points, not bytes: "José" with a single-code-point é takes five bytes in UTF-8
    // and is logged as 4.
    events->LogNameEnteredEvent(static_cast<int>(bp::ui::CodePointCount(kept)));
  }
  if (auto* limits = characterLimits.Get()) limits->SetActive(false);
  if (auto* field = nameInputField.Get()) field->SetActive(false);
  if (auto* start = startButton.Get()) start->SetActive(true);
}

void HomeScreen::SubmitTypedName() {
  if (const auto* input = nameInput.Get()) SetPlayerName(input->GetText());
}

void HomeScreen::RefreshPlayerName() {
  namespace names = Core::Utils::tamsel::StringExtensions;
  if (auto* text = playerName.Get()) {
    text->SetText(names::NameAsRichText(GameDataX::PlayerData::PlayerName()));
  }
  // The roster's identity is refreshed before the main player is told to update his own.
  if (auto* levels = LevelDataManager::Instance()) levels->RefreshMainPlayerIdentity();
  const auto* holder = DependencyHolder::Instance();
  if (auto* main = holder ? holder->MainPlayer() : nullptr) main->UpdateIdentity();
}

void HomeScreen::RefreshStats() {
  using Core::Statistics::PlayerStat;
  using Stats = Core::Statistics::Statistics::PlayerStats;
  const auto show = [](bp::ui::Text* text, PlayerStat stat) {
    // Statistics are floating-point but shown whole: 12.0 reads "12".
    if (text) text->SetText(fmt::format("{:.0f}", Stats::Get(stat)));
  };
  show(statKill.Get(), PlayerStat::Kill);
  show(statDeath.Get(), PlayerStat::Death);
  show(statWin.Get(), PlayerStat::Win);
}

void HomeScreen::Play() {
  // One tournament per press, and only from the menu.
  if (played || TournamentController::Round != 0) return;
  auto* holder = DependencyHolder::Instance();
  auto* controller = holder ? holder->TournamentController() : nullptr;
  if (!controller) return;
  // Set only once a controller is found, so a press that found none can be repeated.
  played = true;
  if (auto* menu = Owner().GetComponent<MainMenuCanvas>()) menu->HideSideButtons();
  SetCrossPromotionHomeScreen(false);
  controller->StartTheRound();
  StartRoutine(ShowNamesOnceTheViewHasLeft());
}

bp::Routine HomeScreen::ShowNamesOnceTheViewHasLeft() {
  // Seen from the menu's wide view the names would crowd each other: they come once the
  // camera has left it.
  co_await bp::WaitUntil([] {
    const auto* cameras = Core::CameraManager::Instance();
    const auto* brain = bp::Engine::Get().Service<bp::CameraBrain>();
    const bool atTheMenu =
        cameras && cameras->ActiveCamera() == cameras->GetCamera(Core::CameraView::StartingCam);
    // Another active camera is not enough, as the picture still travels during a blend. A missing
    // CameraManager or brain counts as done, so neither holds the names back.
    return !atTheMenu && !(brain && brain->IsBlending());
  });
  SetNamesVisible(true);
}

}  // namespace content::scenes
