/*
 * Announces a round's result in two lines that drift in opposite directions and fade over a
 * backing plate. A table gives each status its name and its two lines. Show stops the tweens still
 * running, puts texts, positions and opacity back, then starts new tweens in a shared service. The
 * scene's layout is read once, at the first Show, and later calls start from it.
 */
#include "gameui/RoundEndText.h"

#include <algorithm>
#include <array>

#include "core/ShownName.h"
#include "gameui/TextFit.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace {

using Core::Utils::tamsel::StringExtensions::NameAsRichText;

// A line is either fixed text or the shot player's name followed by `text`.
struct LineRule {
  bool named;
  // Nothing is put between the name and this text, so " is shot" carries its own space. AIDied
  // leaves it empty: the name stands alone above "is shot".
  const char* text;
};

struct StatusRule {
  RoundEndStatus status;
  const char* name;
  LineRule upper;
  LineRule lower;
};

constexpr std::array kStatusRules{
    StatusRule{RoundEndStatus::DISQUALIFIED,
               "DISQUALIFIED",
               {false, "You are disqualified!"},
               {true, " is shot"}},
    StatusRule{RoundEndStatus::OneShotRoundPassed,
               "OneShotRoundPassed",
               {false, "Round passed!"},
               {true, " is shot"}},
    StatusRule{RoundEndStatus::EveryonePastFinishMissed,
               "EveryonePastFinishMissed",
               {false, "Everyone passed the finish"},
               {false, "Missed!"}},
    StatusRule{RoundEndStatus::AmmoRanOut, "AmmoRanOut", {false, "Out of"}, {false, "ammo!"}},
    StatusRule{RoundEndStatus::AllClear, "AllClear", {false, "All"}, {false, "clear!"}},
    StatusRule{RoundEndStatus::AIDied, "AIDied", {true, ""}, {false, "is shot"}},
    StatusRule{RoundEndStatus::NiceJob, "NiceJob", {false, "Nice"}, {false, "job!"}},
    StatusRule{RoundEndStatus::YouSurvived, "YouSurvived", {false, "You"}, {false, "survived!"}},
};

const StatusRule* RuleOf(RoundEndStatus status) {
  // A value without a row gives null, which ToString turns into "Unknown" and LinesOf into two
  // empty lines. A new status therefore needs a row in the table.
  const auto* rule = std::ranges::find(kStatusRules, status, &StatusRule::status);
  return rule == kStatusRules.end() ? nullptr : rule;
}

std::string LineOf(const LineRule& rule, std::string_view name) {
  // The name is escaped because Show puts the line inside bold tags, where markup in a name would
  // otherwise take effect.
  return rule.named ? NameAsRichText(name) + rule.text : std::string(rule.text);
}

}  // namespace

const char* ToString(RoundEndStatus status) {
  const StatusRule* rule = RuleOf(status);
  return rule ? rule->name : "Unknown";
}

RoundEndLines LinesOf(RoundEndStatus status, std::string_view name) {
  const StatusRule* rule = RuleOf(status);
  if (!rule) return {};
  return {LineOf(rule->upper, name), LineOf(rule->lower, name)};
}

namespace {

bp::ui::RectTransform* PlaceOf(bp::ui::Graphic& graphic) {
  return graphic.Owner().GetComponent<bp::ui::RectTransform>();
}

bp::Vec2 RestOf(const bp::Ref<bp::ui::Text>& line) {
  auto* text = line.Get();
  auto* place = text ? PlaceOf(*text) : nullptr;
  return place ? place->AnchoredPosition() : bp::Vec2(0.0f);
}

float SizeOf(const bp::Ref<bp::ui::Text>& line) {
  return line ? line->FontSize() : 0.0f;
}

}  // namespace

void RoundEndText::OnDestroy() {
  // The tweens live in the shared service, not in this component, so they have to be ended here.
  KillTweens();
}

void RoundEndText::KillTweens() {
  auto& tweens = bp::tween::Tweens();
  tweens.Kill(bp::tween::KeyOf(Owner()));
  // The drifts and fades run on the lines' and the plate's own objects, so killing this object's
  // key alone would leave them running.
  for (auto* graphic : {static_cast<bp::ui::Graphic*>(upperLine.Get()),
                        static_cast<bp::ui::Graphic*>(lowerLine.Get()), backing.Get()}) {
    if (graphic) tweens.Kill(bp::tween::KeyOf(graphic->Owner()));
  }
}

// Runs only once. Read again during a drift, the rest position would include part of that drift
// and the lines would creep sideways with each show; the plate's width would likewise be one
// already cut by FitBacking.
void RoundEndText::ReadRest() {
  upperRest_ = RestOf(upperLine);
  lowerRest_ = RestOf(lowerLine);
  upperSize_ = SizeOf(upperLine);
  lowerSize_ = SizeOf(lowerLine);
  auto* plate = backing.Get();
  auto* place = plate ? PlaceOf(*plate) : nullptr;
  backingSize_ = place ? place->SizeDelta() : bp::Vec2(0.0f);
  restKnown_ = true;
}

void RoundEndText::FitBacking(float linesWidth) {
  auto* plate = backing.Get();
  auto* place = plate ? PlaceOf(*plate) : nullptr;
  if (!place || linesWidth <= 0.0f) return;
  const float wide = std::min(linesWidth + 2.0f * kBackingMargin, backingSize_.x);
  place->SetSizeDelta({wide, backingSize_.y});
}

void RoundEndText::Show(RoundEndStatus status, std::string_view name) {
  KillTweens();
  if (!restKnown_) ReadRest();
  const RoundEndLines lines = LinesOf(status, name);
  auto& tweens = bp::tween::Tweens();
  Owner().GetTransform().SetLocalScale(bp::Vec3(0.9f));
  bp::tween::ScaleTo(tweens, &Owner(), 1.0f, 1.0f)
      .SetEase(bp::tween::Ease::InOutSine)
      .SetUnscaledTime();
  float linesWidth = 0.0f;
  if (auto* upper = upperLine.Get()) {
    upper->SetText("<b>" + lines.upper + "</b>");
    linesWidth = std::max(linesWidth, FitOnOneRow(*upper, upperSize_));
    // Must come before Animate, which takes the drift's target from the line's current position.
    if (auto* place = PlaceOf(*upper)) place->SetAnchoredPosition(upperRest_);
    // Fades from 2.25 to 3.25 seconds, before the 4-second drift is over, so the line is still
    // moving when it vanishes.
    Animate(*upper, kDrift, 4.0f, 2.25f);
  }
  if (auto* lower = lowerLine.Get()) {
    lower->SetText("<b>" + lines.lower + "</b>");
    linesWidth = std::max(linesWidth, FitOnOneRow(*lower, lowerSize_));
    if (auto* place = PlaceOf(*lower)) place->SetAnchoredPosition(lowerRest_);
    // The drift ends at 2 seconds, just as the fade begins; the line is gone at 3, a quarter
    // second before the upper one.
    Animate(*lower, -kDrift, 2.0f, 2.0f);
  }
  if (auto* plate = backing.Get()) {
    FitBacking(linesWidth);
    plate->SetAlpha(kBackingAlpha);
    // The delay is 3.25 - 1 = 2.25 seconds, so the plate fades together with the upper line.
    // Changing that line's delay means changing kGoneAfter too.
    bp::ui::FadeTo(tweens, bp::Ref<bp::ui::Graphic>(plate), 0.0f, 1.0f)
        .SetDelay(kGoneAfter - 1.0f)
        .SetUnscaledTime();
  }
}

void RoundEndText::Animate(bp::ui::Text& line, float drift, float driftSeconds,
                           float fadeDelay) const {
  auto& tweens = bp::tween::Tweens();
  // An earlier show may have left the line faded out, and the fade below starts from the current
  // opacity.
  line.SetAlpha(1.0f);
  if (auto* place = PlaceOf(line)) {
    bp::ui::AnchorPosTo(tweens, place, place->AnchoredPosition() + bp::Vec2(drift, 0.0f),
                        driftSeconds)
        .SetEase(bp::tween::Ease::InCubic)
        .SetUnscaledTime();
  }
  bp::ui::FadeTo(tweens, bp::Ref<bp::ui::Graphic>(&line), 0.0f, 1.0f)
      .SetDelay(fadeDelay)
      .SetUnscaledTime();
}
