// Cost of laying out a screenful of mixed-script rich text once its glyphs are in the
// atlas: the per-frame price of a text whose content changes every frame.

#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <string>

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

void LayoutMixedText(benchmark::State& state) {
  FontSet fonts;
  const auto latin = fonts.AddFont({"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0});
  const auto cjk = fonts.AddFont({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0});
  if (!latin || !cjk) {
    state.SkipWithError("Noto fonts missing: run scripts/setup");
    return;
  }
  const std::string markup = MixedMarkup();
  TextBlock block;
  block.width = 1000.0f;
  block.style.size = 36.0f;
  // Both fonts are needed because the sentence mixes Latin, Cyrillic and Japanese.
  block.fonts = {*latin, *cjk};
  LayoutText(fonts, markup, block);  // warm the atlas
  // Lives outside the loop so the last layout's count can still be reported once the timing is
  // over.
  size_t quads = 0;
  for (auto _ : state) {
    const TextLayout layout = LayoutText(fonts, markup, block);
    quads = layout.quads.size();
    benchmark::DoNotOptimize(layout.quads.data());
  }
  state.counters["characters"] = static_cast<double>(CharacterCount(markup));
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(LayoutMixedText)->Unit(benchmark::kMicrosecond);

void ParseMixedMarkup(benchmark::State& state) {
  const std::string markup = MixedMarkup();
  // The parsed text is a temporary, so its pointer is good only within this statement and building
  // and freeing it are both timed.
  for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(markup).runs.data());
}
BENCHMARK(ParseMixedMarkup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
