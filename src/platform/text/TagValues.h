#pragma once
// Readers for the values inside rich-text tags; each rejects what it cannot read, so the
// tag falls back to being shown as text.

#include "platform/text/RichText.h"

#include <optional>
#include <string>
#include <string_view>

namespace bp::text {

// "N", "+N", "-N" (decimals allowed, optional "px"); relative values count from
// `baseSize`. The result is clamped to [kMinTextSize, kMaxTextSize].
std::optional<float> ParseSizeValue(std::string_view value, float baseSize);

// "#RRGGBB", "#RRGGBBAA" or a colour name such as "red"; quotes around it are allowed.
std::optional<Rgba> ParseColorValue(std::string_view value);

// The id of a link: "quoted" or bare.
std::optional<std::string> ParseLinkValue(std::string_view value);

}  // namespace bp::text
