#pragma once
// The autoplay bot: presses play at the menu, taps when the bottle is ready, and prints one
// line as each round's phase begins. In a running round the main player heads for the
// finish by himself and the bot jumps when the target indicator shows an arrow; the AI
// shooters decide the rest. It answers the consent panel, the rating prompt and
// advertisements. Lives in Boot beside the scenes it watches.

#include <cstdio>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "platform/engine/Component.h"

namespace content::scenes {

class AutoplayBot final : public bp::Component {
 public:
  void OnFrame() override;

  // Where the lines go.
  std::FILE* output = stdout;

  // Frames the bot waits at the menu before it presses play.
  static constexpr int kMenuFrames = 30;

 private:
  void PressPlay();
  void TapWhenReady();
  void DodgeWhenWarned();
  void ReportPhase();
  // Watches a rewarded advertisement to its reward or closes it at once, by a seeded coin;
  // closes an interstitial as soon as it may. True while one is on screen.
  bool AnswerAdvertisement();
  // Accepts all in the consent panel; answers the rating prompt by a seeded coin.
  bool AnswerPrompts();

  int menuFrames = 0;
  bool tapQueued = false;
  // The advertisement decided on, and whether the bot watches it to the end.
  std::optional<double> decidedShownAt;
  bool watchToTheEnd = true;
  // The phase last reported, per round scene.
  const void* reportedScene = nullptr;
  MainGame::Management::GameState reportedState = MainGame::Management::GameState::BottleSpin;
};

// "round 2: Mia shoots (level 1002)".
std::string RoundLine(int round, const std::string& shooter, int level);

}  // namespace content::scenes
