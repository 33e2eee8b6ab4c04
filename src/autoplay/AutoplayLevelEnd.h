#pragma once
// The autoplay bot's answers at the level end's money: it takes the triple-money offer or
// leaves it by a coin of its own stream of choices (so that the choice never shifts the
// game's draws), and it presses the multi-shot panel's done button once it has read it.

#include "platform/engine/Object.h"

class CurrencyMultiplier;

namespace autoplay {

class AutoplayLevelEnd {
 public:
  // Frames the bot looks at a panel before it answers, as a player reads it.
  static constexpr int kReadingFrames = 45;

  // True while the bot is busy here and must not tap elsewhere.
  bool Answer();

 private:
  bool AnswerTripleMoney();
  bool AnswerMultiShotDone();

  // The offer decided on last: a handle, since the next scene's may be built where it was.
  bp::Ref<CurrencyMultiplier> decided;
  int readingFrames = 0;
};

}  // namespace autoplay
