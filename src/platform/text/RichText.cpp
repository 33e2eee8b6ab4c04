#include "platform/text/RichText.h"

#include "platform/engine/AsciiCase.h"
#include "platform/text/TagValues.h"

#include <algorithm>
#include <array>
#include <optional>

namespace bp::text {
namespace {

// A "<" further than this from its ">" starts no tag; it also bounds the work per "<".
constexpr size_t kMaxTagLength = 256;

struct Entity {
  std::string_view code;
  char character;
};
constexpr std::array kEntities{Entity{"&lt;", '<'}, Entity{"&gt;", '>'}, Entity{"&amp;", '&'}};

// The open tags, one stack per kind, so that a closing tag ends the latest of its kind
// even when tags of different kinds are closed out of order.
class StyleStack {
 public:
  explicit StyleStack(const TextStyle& base) : base_(base) {}

  TextStyle Current() const {
    TextStyle style = base_;
    if (!sizes_.empty()) style.size = sizes_.back();
    if (!colors_.empty()) style.color = colors_.back();
    if (!links_.empty()) style.link = links_.back();
    style.bold = base_.bold || bold_ > 0;
    style.underline = base_.underline || underline_ > 0;
    return style;
  }

  // Applies the tag and returns true, or returns false when the text is no tag we know.
  bool Apply(std::string_view tag, std::vector<std::string>& linkIds) {
    if (tag.starts_with('/')) return Close(LowerAscii(tag.substr(1)));
    if (tag.starts_with('#')) return Push(colors_, ParseColorValue(tag));
    const size_t equals = tag.find('=');
    const std::string name = LowerAscii(tag.substr(0, equals));
    if (equals == std::string_view::npos) {
      if (name == "b") {
        ++bold_;
        return true;
      }
      if (name == "u") {
        ++underline_;
        return true;
      }
      return false;
    }
    const std::string_view value = tag.substr(equals + 1);
    if (name == "size") return Push(sizes_, ParseSizeValue(value, base_.size));
    if (name == "color") return Push(colors_, ParseColorValue(value));
    if (name == "link") return OpenLink(ParseLinkValue(value), linkIds);
    return false;
  }

 private:
  template <typename T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    // A value that did not parse leaves the stack alone, and the false travels back through Apply
    // so that the tag stays visible.
    if (!value) return false;
    stack.push_back(*value);
    return true;
  }

  template <typename T>
  static void Pop(std::vector<T>& stack) {
    // Nothing to pop is no error: Close still returns true, so a stray closing tag vanishes from
    // the text.
    if (!stack.empty()) stack.pop_back();
  }

  // Stopping at 0 keeps a stray </b> from cancelling a <b> that comes later.
  static void Decrement(int& depth) { depth = std::max(0, depth - 1); }

  bool OpenLink(std::optional<std::string> id, std::vector<std::string>& linkIds) {
    if (!id) return false;
    // The index is taken before the id is appended, so it points at the new entry. Ids are not
    // merged: two links with the same id get different indices and stay separate runs. Closing a
    // link pops only the stack, as finished runs still refer to linkIds.
    links_.push_back(static_cast<int>(linkIds.size()));
    linkIds.push_back(std::move(*id));
    return true;
  }

  bool Close(const std::string& name) {
    if (name == "size") {
      Pop(sizes_);
    } else if (name == "color") {
      Pop(colors_);
    } else if (name == "link") {
      Pop(links_);
    } else if (name == "b") {
      Decrement(bold_);
    } else if (name == "u") {
      Decrement(underline_);
    } else {
      return false;
    }
    return true;
  }

  TextStyle base_;
  std::vector<float> sizes_;
  std::vector<Rgba> colors_;
  std::vector<int> links_;
  int bold_ = 0;
  int underline_ = 0;
};

// The tag text between a "<" at `open` and its ">", if there is one close enough with no
// other "<" in between.
std::optional<std::string_view> TagAt(std::string_view markup, size_t open) {
  const size_t limit = std::min(markup.size(), open + kMaxTagLength);
  for (size_t i = open + 1; i < limit; ++i) {
    // Giving up here leaves the later "<" free to start a tag: in "a<b<u>" the first is text and
    // <u> still works.
    if (markup[i] == '<') return std::nullopt;
    if (markup[i] == '>') return markup.substr(open + 1, i - open - 1);
  }
  return std::nullopt;
}

// Matches exactly and in lower case only; on nullptr the "&" is left to be shown as text.
const Entity* EntityAt(std::string_view markup, size_t at) {
  for (const auto& entity : kEntities) {
    if (markup.substr(at).starts_with(entity.code)) return &entity;
  }
  return nullptr;
}

void Emit(RichText& out, const TextStyle& style, std::string_view text) {
  if (text.empty()) return;
  // Joining equal styles keeps neighbouring runs different, even when a tag changed nothing or an
  // entity split the text.
  if (!out.runs.empty() && out.runs.back().style == style) {
    out.runs.back().text += text;
  } else {
    out.runs.push_back({std::string(text), style});
  }
}

}  // namespace

std::string RichText::PlainText() const {
  std::string text;
  for (const auto& run : runs) text += run.text;
  return text;
}

RichText ParseRichText(std::string_view markup, const TextStyle& base) {
  RichText out;
  StyleStack styles(base);
  TextStyle style = styles.Current();
  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const auto tag = TagAt(markup, i);
      if (tag && styles.Apply(*tag, out.links)) {
        style = styles.Current();
        // The 2 covers the angle brackets, which TagAt leaves out.
        i += tag->size() + 2;
        continue;
      }
    } else if (markup[i] == '&') {
      if (const Entity* entity = EntityAt(markup, i)) {
        Emit(out, style, std::string_view(&entity->character, 1));
        i += entity->code.size();
        continue;
      }
    }
    // Plain text up to the next character that may start markup.
    const size_t next = std::min(markup.find_first_of("<&", i + 1), markup.size());
    // The search for `next` began at i + 1, so a rejected "<" or "&" at i is emitted here and the
    // loop moves on by at least one byte.
    Emit(out, style, markup.substr(i, next - i));
    i = next;
  }
  return out;
}

// Escaping "<" stops tags and escaping "&" stops entities: a typed "&lt;" becomes "&amp;lt;" and
// decodes back to "&lt;". A ">" needs nothing, as it has no meaning without a "<" before it.
std::string EscapeRichText(std::string_view plain) {
  std::string out;
  out.reserve(plain.size());
  for (const char c : plain) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace bp::text
