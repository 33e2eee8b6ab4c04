/*
 * Sets the scene's saturation at the start and again from typed text. Each end of edit is parsed
 * by SaturationOf, and the text is echoed to the holder whether or not it parsed.
 */
#include "gameui/PostProcessingEditor.h"

#include <algorithm>
#include <charconv>

#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Text.h"

void PostProcessingEditor::OnStart() {
  auto* volume = postProcessing.Get();
  if (auto* colour = volume ? volume->TryGetColorAdjustments() : nullptr) {
    colour->saturation = kStartingSaturation;
  }
}

std::optional<int> PostProcessingEditor::SaturationOf(const std::string& typed) {
  std::string digits = typed;
  std::erase_if(digits, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
  if (digits.empty()) return std::nullopt;
  // Spaces and line breaks are already gone here, so "1 5x" has become "15x" and now "15". The
  // empty check above is needed because pop_back on an empty string is undefined.
  digits.pop_back();
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // A lone character leaves nothing to parse; "1a" stops before the end and an overflowing number
  // sets ec, so all three give none.
  if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void PostProcessingEditor::OnEndEdit(const std::string& typed) {
  auto* volume = postProcessing.Get();
  auto* colour = volume ? volume->TryGetColorAdjustments() : nullptr;
  if (const auto saturation = SaturationOf(typed); saturation && colour) {
    colour->saturation = static_cast<float>(*saturation);
  }
  if (auto* holder = holderText.Get()) holder->SetText(typed);
}
