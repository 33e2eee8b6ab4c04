#pragma once
// Finds the system's fonts for each script the game writes in, through fontconfig (the
// browser build: among the fonts it ships). What it finds depends on the fonts installed:
// tests that compare glyph output name their font files directly instead.

#include "platform/text/FontSet.h"

#include <array>
#include <optional>
#include <vector>

namespace bp::text {

enum class FontScript { Latin, Cyrillic, Japanese, ChineseKorean };
inline constexpr std::array kFontScripts{FontScript::Latin, FontScript::Cyrillic,
                                         FontScript::Japanese, FontScript::ChineseKorean};

// The preferred sans-serif face for the script, checked to cover it; empty, with a
// logged warning, when no installed font does.
std::optional<FontSource> FindSystemFont(FontScript script);

// Adds the system fonts of every script to `fonts`, Latin first, and returns their ids
// in that order as a fallback chain (duplicates dropped, missing scripts skipped).
std::vector<FontId> AddSystemFonts(FontSet& fonts);

}  // namespace bp::text
