// Cost of laying out a screenful of mixed-script rich text: once its glyphs are in the
// atlas (the per-frame price of a drawn text whose content changes every frame), measured
// only (what a headless run pays), and the first time, in a fresh font set.

#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace bp::text;

// A lower bound on the characters laid out, counted with the tags stripped, so the markup itself
// is longer.
constexpr int kTargetGlyphs = 2000;

// Strips the tags before decoding, so the count is of code points rather than bytes: "<b>Round
// 3</b>" is 14 bytes of markup but counts as 7.
size_t CharacterCount(const std::string& markup) {
  return DecodeUtf8(ParseRichText(markup).PlainText()).size();
}

std::string MixedMarkup() {
  const std::string sentence =
      "<b>Round 3</b> <color=#ffcc00>Игрок</color> <size=+10>勝利</size>! "
      "The bottle picks <u>you</u>, бегите к финишу, ゴールまで走れ。 "
      "<link=\"help\">How to play</link> ";
  std::string markup;
  // Adds whole sentences, so no tag or multi-byte character is cut; the text ends at or past the
  // target by less than one sentence.
  while (CharacterCount(markup) < kTargetGlyphs) {
    markup += sentence;
  }
  return markup;
}

// The Noto fonts in `fonts` and a block that falls back from one to the other; none when
// they are missing.
std::optional<TextBlock> NotoBlock(FontSet& fonts) {
  const auto latin = fonts.AddFont({"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0});
  const auto cjk = fonts.AddFont({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0});
  if (!latin || !cjk) return std::nullopt;
  TextBlock block;
  block.width = 1000.0f;
  block.style.size = 36.0f;
  block.fonts = {*latin, *cjk};
  return block;
}

constexpr char kNoFonts[] = "Noto fonts missing: run scripts/setup";

void LayoutMixedText(benchmark::State& state) {
  FontSet fonts;
  const auto block = NotoBlock(fonts);
  if (!block) return state.SkipWithError(kNoFonts);
  const std::string markup = MixedMarkup();
  InkQuads(fonts, LayoutText(fonts, markup, *block).pieces);  // warm the atlas
  size_t quads = 0;
  for (auto _ : state) {
    const std::vector<TextQuad> drawn = InkQuads(fonts, LayoutText(fonts, markup, *block).pieces);
    quads = drawn.size();
    benchmark::DoNotOptimize(drawn.data());
  }
  state.counters["characters"] = static_cast<double>(CharacterCount(markup));
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(LayoutMixedText)->Unit(benchmark::kMicrosecond);

void MeasureMixedText(benchmark::State& state) {
  FontSet fonts;
  const auto block = NotoBlock(fonts);
  if (!block) return state.SkipWithError(kNoFonts);
  const std::string markup = MixedMarkup();
  LayoutText(fonts, markup, *block);
  for (auto _ : state) benchmark::DoNotOptimize(LayoutText(fonts, markup, *block).bounds);
}
BENCHMARK(MeasureMixedText)->Unit(benchmark::kMicrosecond);

// A run's first texts: every glyph is new. Measured only, as a headless run does.
void MeasureMixedTextFirstTime(benchmark::State& state) {
  const std::string markup = MixedMarkup();
  for (auto _ : state) {
    state.PauseTiming();
    auto fonts = std::make_unique<FontSet>();
    const auto block = NotoBlock(*fonts);
    if (!block) return state.SkipWithError(kNoFonts);
    state.ResumeTiming();
    benchmark::DoNotOptimize(LayoutText(*fonts, markup, *block).bounds);
    state.PauseTiming();
    fonts.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(MeasureMixedTextFirstTime)->Unit(benchmark::kMillisecond);

void ParseMixedMarkup(benchmark::State& state) {
  const std::string markup = MixedMarkup();
  // The parsed text is a temporary, so its pointer is good only within this statement and building
  // and freeing it are both timed.
  for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(markup).runs.data());
}
BENCHMARK(ParseMixedMarkup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
