/*
 * Keeps a Text showing translated strings. Show asks the derived class's Compose for the string
 * and writes it to the Text on the same object, first in OnStart and then on each languageChanged
 * event until OnDestroy.
 */
#include "gameui/LocalizeText.h"

#include "core/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

namespace Core::Localization {

void LocalizedText::OnStart() {
  Show();
  listening_ = Strings::Instance().languageChanged.AddListener([this] { Show(); });
}

void LocalizedText::OnDestroy() {
  // The listener captures this, so it has to go before the component does. listening_ is empty if
  // OnStart never ran.
  if (listening_) Strings::Instance().languageChanged.RemoveListener(*listening_);
  listening_.reset();
}

void LocalizedText::Show() {
  std::optional<std::string> shown = Compose();
  bp::ui::Text* text = Owner().GetComponent<bp::ui::Text>();
  if (!shown || !text) return;
  if (!text->RichText()) {
    text->SetText(*std::move(shown));
    return;
  }
  // Escaping comes before the bold tags are added, or the tags themselves would be escaped and
  // show as text.
  const std::string escaped = bp::text::EscapeRichText(*shown);
  text->SetText(bold ? "<b>" + escaped + "</b>" : escaped);
}

std::optional<std::string> LocalizeText::Compose() const {
  if (keyword.empty()) {
    bp::Log::Warning("Keyword for localization is not initialized");
    return std::nullopt;
  }
  std::string text = Strings::Get(keyword);
  return Strings::Instance().isUsingAsianLanguage() ? BreakAsianLines(text) : text;
}

std::optional<std::string> LocalizeMultipleText::Compose() const {
  if (strings.empty()) return std::nullopt;
  std::string text;
  for (const std::string& key : strings) {
    if (!text.empty()) text += ' ';
    text += Strings::Get(key);
  }
  // No space is put before toAppend, so "Level 3" needs it to be " 3".
  return text + toAppend;
}

std::string BreakAsianLines(std::string_view text) {
  constexpr std::size_t kLine = 15;
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::u32string points = bp::text::DecodeUtf8(text.substr(start, end - start));
    if (points.size() > kLine + 1) {
      // Each inserted break shifts the rest by one, hence the step of 16. A line of 31 code points
      // is cut into 15, 15 and 1; a line of 16 stays whole.
      for (std::size_t at = kLine; at < points.size(); at += kLine + 1) points.insert(at, 1, U'\n');
    }
    for (char32_t point : points) bp::text::AppendUtf8(out, point);
    if (end == text.size()) return out;
    out += '\n';
    start = end + 1;
  }
}

}  // namespace Core::Localization
