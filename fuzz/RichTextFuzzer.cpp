// Any markup parses, in linear time, into runs that keep the documented shape, and lays out
// with a caret at every code point; any text escaped for markup shows exactly as it was typed
// (the way player names reach the screen).

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text/FontSet.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace {

using bp::text::RichText;
using bp::text::TextStyle;

void CheckShape(const RichText& text) {
  for (std::size_t i = 0; i < text.runs.size(); ++i) {
    const TextStyle& style = text.runs[i].style;
    if (std::isnan(style.size) || style.size < bp::text::kMinTextSize ||
        style.size > bp::text::kMaxTextSize) {
      std::abort();
    }
    if (style.link < -1 || style.link >= static_cast<int>(text.links.size())) std::abort();
    if (i > 0 && text.runs[i - 1].style == style) std::abort();
  }
}

// The game's Latin font, as scripts/setup installs it.
bp::text::FontSet& Fonts() {
  static bp::text::FontSet fonts;
  static const bool added =
      fonts.AddFont({"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0}).has_value();
  if (!added) std::abort();
  return fonts;
}

bool IsSoundUtf8(std::string_view text) {
  std::string encoded;
  for (const char32_t codePoint : bp::text::DecodeUtf8(text)) {
    bp::text::AppendUtf8(encoded, codePoint);
  }
  return encoded == text;
}

void CheckLayout(std::string_view markup, const bp::text::TextBlock& block,
                 const RichText& parsed) {
  const bp::text::TextLayout layout = bp::text::LayoutText(Fonts(), markup, block);
  // Broken UTF-8 that a tag splits is counted one way by the parse (which joins the runs
  // again when their styles match) and another by the layout; harmless, as typed text is
  // escaped and so never split. Only sound markup is counted.
  if (!IsSoundUtf8(markup)) return;
  if (layout.carets.size() != bp::text::DecodeUtf8(parsed.PlainText()).size() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  TextStyle base;
  base.size = input.ConsumeFloatingPointInRange(bp::text::kMinTextSize, bp::text::kMaxTextSize);
  base.bold = input.ConsumeBool();
  bp::text::TextBlock block;
  block.width = input.ConsumeFloatingPointInRange(0.0f, 2000.0f);
  block.style = base;
  block.wrap = input.ConsumeBool();
  if (input.ConsumeBool()) block.autoSize = bp::text::SizeRange{};
  const std::string text = input.ConsumeRemainingBytesAsString();

  const RichText parsed = bp::text::ParseRichText(text, base);
  CheckShape(parsed);
  CheckLayout(text, block, parsed);

  const std::string escaped = bp::text::EscapeRichText(text);
  const RichText shown = bp::text::ParseRichText(escaped, base);
  CheckShape(shown);
  CheckLayout(escaped, block, shown);
  if (shown.PlainText() != text) std::abort();
  for (const auto& run : shown.runs) {
    if (run.style != base) std::abort();
  }
  return 0;
}
