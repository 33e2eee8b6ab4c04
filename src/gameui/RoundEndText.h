#pragma once
// The two lines that announce how a round ended; they drift apart and fade, so the text
// never outstays the moment it describes. It plays in real time: it usually comes with the
// slowed close-up of a kill and must not crawl with it.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Graphic;
class Text;
}  // namespace bp::ui

// The statuses of the round-end text, numbered as they are stored and reported.
enum class RoundEndStatus {
  DISQUALIFIED = 0,
  OneShotRoundPassed = 1,
  EveryonePastFinishMissed = 2,
  AmmoRanOut = 3,
  AllClear = 4,
  AIDied = 5,
  NiceJob = 6,
  YouSurvived = 7,
};

const char* ToString(RoundEndStatus status);

struct RoundEndLines {
  std::string upper;
  std::string lower;
};

RoundEndLines LinesOf(RoundEndStatus status, std::string_view name);

class RoundEndText final : public bp::Component {
 public:
  // Fills both lines and plays the drift; a second call restarts it from the beginning.
  void Show(RoundEndStatus status, std::string_view name);

  void OnDestroy() override;

  bp::Ref<bp::ui::Text> upperLine;
  bp::Ref<bp::ui::Text> lowerLine;
  // A plate behind both lines, so they read over any scene; it goes with the upper line.
  // It is cut to the wider line, never wider than the scene made it.
  bp::Ref<bp::ui::Graphic> backing;
  static constexpr float kBackingAlpha = 0.7f;
  static constexpr float kBackingMargin = 60.0f;

  static constexpr float kDrift = 50.0f;
  // The upper line is the last to go.
  static constexpr float kGoneAfter = 3.25f;

 private:
  void KillTweens();
  void ReadRest();
  void FitBacking(float linesWidth);
  void Animate(bp::ui::Text& line, float drift, float driftSeconds, float fadeDelay) const;

  // Where the lines sit and how large they are set before they drift, read at the first show.
  bp::Vec2 upperRest_{0.0f};
  bp::Vec2 lowerRest_{0.0f};
  float upperSize_ = 0.0f;
  float lowerSize_ = 0.0f;
  bp::Vec2 backingSize_{0.0f};
  bool restKnown_ = false;
};
