// A whole scripted round on both phone sizes: the texts a player can read never cover one
// another.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "autoplay/AutoplayBot.h"
#include "gameui/RoundTransition.h"
#include "platform/engine/Find.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/RenderService.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontSet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SdfTextLayouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"

namespace bp::test {
namespace {

struct Shown {
  std::string name;
  ui::UiRect box;
};

int SortOrderOf(const GameObject& object) {
  const auto* canvas = object.GetComponentInParent<ui::Canvas>();
  return canvas ? canvas->SortOrder() : 0;
}

bool Inside(const ui::UiRect& inner, const ui::UiRect& outer) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// A card of a screen drawn above the text's hides it when the card is all but opaque.
bool HiddenUnderACard(const ui::Text& text, const ui::UiRect& box) {
  const int below = SortOrderOf(text.Owner());
  for (ui::Image* card : FindAll<ui::Image>()) {
    if (!card->Enabled() || SortOrderOf(card->Owner()) <= below) continue;
    if (card->GetColor().a * ui::GroupStateOf(card->Owner()).alpha < 0.9f) continue;
    const auto* place = card->GetComponent<ui::RectTransform>();
    if (place && Inside(box, place->Frame().ScreenBounds())) return true;
  }
  return false;
}

// Where a text's letters are on the screen, if a player can see them now.
bool SeenText(ui::Text& text, Shown& shown) {
  if (!text.Owner().ActiveInHierarchy() || text.GetText().empty()) return false;
  // Half faded in or out, a text under another is part of a change of screens.
  if (text.GetColor().a * ui::GroupStateOf(text.Owner()).alpha < 0.5f) return false;
  const ui::TextLayoutResult& layout = text.CurrentLayout();
  if (layout.glyphs.empty()) return false;
  ui::UiRect letters = layout.glyphs.front().position;
  for (const ui::GlyphQuad& glyph : layout.glyphs) {
    letters.min = glm::min(letters.min, glyph.position.min);
    letters.max = glm::max(letters.max, glyph.position.max);
  }
  // A glyph's quad reaches past its ink by the distance field's spread.
  const text::FontSetOptions font;
  const float spread =
      text.FontSize() * static_cast<float>(font.sdfSpread) / static_cast<float>(font.renderSize);
  letters.min += Vec2(spread);
  letters.max -= Vec2(spread);
  const auto corners = text.GetComponent<ui::RectTransform>()->Frame().ScreenCornersOf(letters);
  shown.box = {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
               glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
  if (shown.box.Size().x <= 1.0f || shown.box.Size().y <= 1.0f) return false;
  if (HiddenUnderACard(text, shown.box)) return false;
  shown.name = fmt::format("{} \"{}\"", text.Owner().Name(), text.GetText());
  return true;
}

bool Overlap(const ui::UiRect& a, const ui::UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Play {
  PixelSize screen;
  std::uint64_t seed;
  int gamesWon = 0;
  autoplay::BotSkill skill = autoplay::BotSkill::Expert;
  int textPercent = 100;  // the reader's text size, applied by the game from the store
};

class TextOverlapScenarioTest : public ScenarioFixture, public ::testing::WithParamInterface<Play> {
 protected:
  TextOverlapScenarioTest() : ScenarioFixture(/*autoplay=*/true) {
    Random::Seed(GetParam().seed);
    GameDataX::Statistics::SetGamesWon(GetParam().gamesWon);
    store.SetInt("settings_textSize", GetParam().textPercent);
    engine.AddService<CameraBrain>();
    engine.AddService<RenderService>(std::make_unique<NullRenderer>(), GetParam().screen);
    ui::Ui().SetTextLayouter(std::make_shared<ui::SdfTextLayouter>());
  }
};

TEST_P(TextOverlapScenarioTest, NoTwoVisibleTextsCoverEachOther) {
  StartGame();
  // A weaker player is shot now and then: the continue offer comes up.
  if (auto* bot = FindFirst<autoplay::AutoplayBot>())
    bot->skill = autoplay::ProfileOf(GetParam().skill);
  std::map<std::string, int> overlaps;
  for (int frame = 0; frame < 60 * 240; frame += 5) {
    Step(5);
    // Shut, the loading curtain hides every text below it.
    const auto* curtain = FindFirst<RoundTransition>();
    if (curtain && curtain->HidesTheScreen()) continue;
    std::vector<Shown> seen;
    for (ui::Text* text : FindAll<ui::Text>()) {
      Shown shown;
      if (SeenText(*text, shown)) seen.push_back(shown);
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
      for (std::size_t j = i + 1; j < seen.size(); ++j) {
        if (Overlap(seen[i].box, seen[j].box)) ++overlaps[seen[i].name + " and " + seen[j].name];
      }
    }
  }
  for (const auto& [pair, frames] : overlaps) ADD_FAILURE() << pair << ": " << frames << " samples";
}

INSTANTIATE_TEST_SUITE_P(
    Phones, TextOverlapScenarioTest,
    ::testing::Values(Play{{540, 1170}, 1}, Play{{1080, 2340}, 1}, Play{{540, 1170}, 3},
                      Play{{1080, 2340}, 7}, Play{{540, 1170}, 5, 30, autoplay::BotSkill::Novice},
                      Play{{540, 1170}, 1, 0, autoplay::BotSkill::Expert, 150},
                      Play{{1080, 2340}, 3, 0, autoplay::BotSkill::Expert, 125}),
    [](const auto& info) {
      const int percent = info.param.textPercent;
      return fmt::format("{}_seed{}{}", info.param.screen.width, info.param.seed,
                         percent == 100 ? "" : fmt::format("_text{}", percent));
    });

}  // namespace
}  // namespace bp::test
