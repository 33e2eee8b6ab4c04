#pragma once
// Texts set from the translation table: when they start and again whenever the language
// changes. Both write into the Text on their own object; a rich Text gets the translation
// escaped, so a translation's markup characters show as themselves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Core::Localization {

class LocalizedText : public bp::Component {
 public:
  // On a rich Text: the whole translation in bold, as most of the game's labels are.
  bool bold = false;

  void OnStart() override;
  void OnDestroy() override;

 protected:
  // What to show now; nothing to leave the text as it is.
  virtual std::optional<std::string> Compose() const = 0;

 private:
  void Show();

  std::optional<bp::ListenerId> listening_;
};

// One key's translation; in Chinese, Japanese and Korean a long text breaks every 15
// characters, as those scripts wrap anywhere.
class LocalizeText final : public LocalizedText {
 public:
  std::string keyword;

 protected:
  std::optional<std::string> Compose() const override;
};

// Several keys' translations joined by spaces, then `toAppend` ("Level 3" from "level").
class LocalizeMultipleText final : public LocalizedText {
 public:
  std::vector<std::string> strings;
  std::string toAppend;

 protected:
  std::optional<std::string> Compose() const override;
};

// Line breaks after every 15 characters of a line longer than 16 (counted in code points),
// at 15, 31, 47, … of the line as it grows. The translation's own line breaks start a new
// count, so a line it already broke is not broken again mid-word.
std::string BreakAsianLines(std::string_view text);

}  // namespace Core::Localization
