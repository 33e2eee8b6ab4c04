#pragma once
// The autoplay bot: presses play at the menu, taps when the bottle is ready, and prints one
// line as each round's phase begins. In a running round the main player heads for the
// finish by himself and the bot jumps when the target indicator shows an arrow; the AI
// shooters decide the rest. Lives in Boot beside the scenes it watches.

#include <cstdio>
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

  int menuFrames = 0;
  bool tapQueued = false;
  // The phase last reported, per round scene.
  const void* reportedScene = nullptr;
  MainGame::Management::GameState reportedState = MainGame::Management::GameState::BottleSpin;
};

// "round 2: Mia shoots (level 1002)".
std::string RoundLine(int round, const std::string& shooter, int level);

}  // namespace content::scenes
