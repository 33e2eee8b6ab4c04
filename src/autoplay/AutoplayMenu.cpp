// The bot's menu chores: the name when the menu asks for one, the switches now and then,
// the settings screen, and a pause in the middle of a tournament. Their moments follow the
// count of tournaments ended, so they draw nothing from the random streams.

#include "autoplay/AutoplayBot.h"

#include "autoplay/AutoplayOffers.h"
#include "content/scenes/HomeScreen.h"
#include "content/scenes/MainMenuCanvas.h"
#include "content/scenes/PausePanel.h"
#include "gameui/SettingsController.h"
#include "gameui/SettingsPanel.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tournament/BottleSpinner.h"

namespace autoplay {

namespace {

using content::scenes::MainMenuCanvas;
using content::scenes::PausePanel;

// Menu frames at which each chore happens; the menu has faded in by the first.
constexpr int kNameFrame = 20;
constexpr int kSwitchFrame = 26;
constexpr int kOpenSettingsFrame = 32;
constexpr int kCloseSettingsFrame = 44;
constexpr int kChoresDone = 50;
// Frames of a pause: the back key opens it, the settings open and close over it, and the
// back key resumes.
constexpr int kPauseSettingsFrame = 20;
constexpr int kPauseCloseSettingsFrame = 40;
constexpr int kPauseResumeFrame = 60;
constexpr int kPauseDone = 64;

void PressBack() {
  auto& script = bp::Input::Script();
  script.TapKey(script.NextFrame(), bp::Key::Back);
}

// The settings button is the home screen's round button beside play.
const bp::GameObject* SettingsButton() {
  for (auto* button : bp::FindAll<bp::ui::Button>()) {
    if (button->Owner().Name() == "SETTINGSButton") return &button->Owner();
  }
  return nullptr;
}

}  // namespace

bool AutoplayBot::SettingsOverTheMenu() {
  const auto* settings = bp::FindFirst<SettingsPanel>();
  return settings && settings->IsOpen() && !PausePanel::RoundInPlay();
}

bool AutoplayBot::DoMenuChores(int frameAtMenu) {
  auto* home = bp::FindFirst<content::scenes::HomeScreen>();
  auto* menu = bp::FindFirst<MainMenuCanvas>();
  if (!home || !menu || tournamentsEnded == 0) return false;
  if (frameAtMenu == kNameFrame && home->NamePromptShown()) {
    if (auto* field = home->nameInput.Get()) field->SetText(kName);
    home->SubmitTypedName();
  }
  // Sound off after the first tournament, back on and vibration off after the second,
  // vibration back on and a look at the settings after the third.
  const int visit = tournamentsEnded % 4;
  if (frameAtMenu == kSwitchFrame) {
    if (visit == 1 || visit == 2) {
      Press(menu->soundBG.Get() ? &menu->soundBG.Get()->Owner() : nullptr);
      soundSet = SettingsController::SoundsOn();
    }
    if (visit == 2 || visit == 3) {
      Press(menu->hapticBG.Get() ? &menu->hapticBG.Get()->Owner() : nullptr);
      hapticSet = SettingsController::HapticOn();
    }
  }
  if (visit == 3 && frameAtMenu == kOpenSettingsFrame) Press(SettingsButton());
  if (visit == 3 && frameAtMenu == kCloseSettingsFrame) PressBack();
  return frameAtMenu < kChoresDone;
}

bool AutoplayBot::PauseNowAndThen() {
  auto* pause = bp::FindFirst<PausePanel>();
  if (pauseFrames == 0) {
    const auto* spinner = bp::FindFirst<BottleSpinner>();
    const bool due = tournamentsEnded % 2 == 1 && pausedInTournament != tournamentsEnded;
    if (!due || !pause || !spinner || !spinner->readyToSpin || !PausePanel::RoundInPlay())
      return false;
    bp::Log::Info("[Autoplay] pausing in tournament {}", tournamentsEnded);
    pausedInTournament = tournamentsEnded;
    PressBack();
  }
  ++pauseFrames;
  if (pauseFrames == kPauseSettingsFrame && pause) pause->OpenSettings();
  if (pauseFrames == kPauseCloseSettingsFrame || pauseFrames == kPauseResumeFrame) PressBack();
  if (pauseFrames < kPauseDone) return true;
  pauseFrames = 0;
  return false;
}

}  // namespace autoplay
