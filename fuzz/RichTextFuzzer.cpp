// Any markup parses, in linear time, into runs that keep the documented shape; any text
// escaped for markup shows exactly as it was typed (the way player names reach the screen).

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text/RichText.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  TextStyle base;
  base.size = input.ConsumeFloatingPointInRange(bp::text::kMinTextSize, bp::text::kMaxTextSize);
  base.bold = input.ConsumeBool();
  const std::string text = input.ConsumeRemainingBytesAsString();

  CheckShape(bp::text::ParseRichText(text, base));

  const RichText shown = bp::text::ParseRichText(bp::text::EscapeRichText(text), base);
  CheckShape(shown);
  if (shown.PlainText() != text) std::abort();
  for (const auto& run : shown.runs) {
    if (run.style != base) std::abort();
  }
  return 0;
}
