#pragma once
// Rich-text markup, parsed into runs of text that share one style.
//
// Tags: <size=N> <size=+N> <size=-N> (px; relative sizes count from the base size),
// <color=#RRGGBB[AA]> <color=name> and the short form <#RRGGBB[AA]>, <b>, <u>,
// <link="id"> (or <link=id>), each closed by </size>, </color>, </b>, </u>, </link>.
// Tag names are case-insensitive. The entities &lt; &gt; &amp; stand for < > &.
//
// Markup never fails: an unknown or malformed tag, or a "<" that starts no tag, is shown
// as text; a closing tag with nothing open is dropped; tags left open run to the end;
// sizes are clamped to [kMinTextSize, kMaxTextSize]. Parsing time is linear in the input.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bp::text {

struct Rgba {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  bool operator==(const Rgba&) const = default;
};

inline constexpr float kMinTextSize = 0.0f;
inline constexpr float kMaxTextSize = 1000.0f;

struct TextStyle {
  float size = 36.0f;  // px
  Rgba color;
  bool bold = false;
  bool underline = false;
  int link = -1;  // index into RichText::links; -1 outside any link
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8, entities already decoded
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

struct RichText {
  std::vector<TextRun> runs;       // adjacent runs always differ in style
  std::vector<std::string> links;  // link ids in the order their tags open
  std::string PlainText() const;
};

// `base` is the style of text outside every tag (the text component's own settings).
RichText ParseRichText(std::string_view markup, const TextStyle& base = {});

// Makes any text show literally, whatever it contains: every screen passes player-typed
// text through this before mixing it into markup. ParseRichText(EscapeRichText(s))
// has the plain text s, exactly.
std::string EscapeRichText(std::string_view plain);

}  // namespace bp::text
