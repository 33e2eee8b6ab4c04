/*
 * Turns tab-separated text into a lookup by key and language. Parse splits the text into lines and
 * cells as views, lets Reader check the encoding and the header, and copies keys and translations
 * into the table. The first problem throws, so a caller gets a complete table or none. Find relies
 * on each row holding its translations in the order of languages_.
 */
#include "core/TranslationTable.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/DataFile.h"

namespace Core::Localization {

namespace {

using bp::sdk::SystemLanguage;

// Strict: overlong forms, surrogates and stray continuation bytes are all rejected.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length. 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1
    // could only start overlong forms, and from 0xF5 on the code would pass 0x10FFFF; these get 0.
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code that needs each length, indexed by length. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Gives at least one part, even for empty text, so callers may use front(). Empty parts are kept,
// and the parts point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
       start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Only a backslash followed by 'n' is replaced; other backslashes, one at the very end included,
// stay as they are.
std::string WithLineBreaks(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += cell[i];
    }
  }
  return out;
}

class Reader {
 public:
  explicit Reader(std::string_view name) : name_(name) {}

  // Column 0 means that the problem concerns the row as a whole, and the message then names no
  // column.
  [[noreturn]] void Fail(std::size_t row, std::size_t column, std::string_view problem) const {
    throw content::DataError(
        column == 0 ? fmt::format("{}: row {}: {}", name_, row, problem)
                    : fmt::format("{}: row {}, column {}: {}", name_, row, column, problem));
  }

  // The cells of one line, checked for UTF-8; a trailing carriage return is dropped.
  std::vector<std::string_view> Cells(std::string_view line, std::size_t row) const {
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string_view> cells = Split(line, '\t');
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (!IsValidUtf8(cells[c])) Fail(row, c + 1, "is not valid UTF-8");
    }
    return cells;
  }

  std::vector<SystemLanguage> Header(const std::vector<std::string_view>& cells) const {
    if (cells.front() != "id") Fail(1, 1, "the header must start with \"id\"");
    std::vector<SystemLanguage> languages;
    for (std::size_t c = 1; c < cells.size(); ++c) {
      const auto language = bp::sdk::SystemLanguageFromName(cells[c]);
      if (!language) Fail(1, c + 1, fmt::format("\"{}\" names no language", cells[c]));
      if (std::ranges::find(languages, *language) != languages.end()) {
        Fail(1, c + 1, fmt::format("\"{}\" is already a column", cells[c]));
      }
      languages.push_back(*language);
    }
    if (std::ranges::find(languages, SystemLanguage::English) == languages.end()) {
      Fail(1, 0, "the header has no \"English\" column, which every other language falls back to");
    }
    return languages;
  }

 private:
  std::string_view name_;
};

}  // namespace

TranslationTable TranslationTable::Parse(std::string_view name, std::string_view text) {
  const Reader reader(name);
  // Blank lines are dropped only at the end of the text. One in the middle is a row with a single
  // cell and fails as missing columns, since the header has at least "id" and "English".
  std::vector<std::string_view> lines = Split(text, '\n');
  while (!lines.empty() && (lines.back().empty() || lines.back() == "\r")) lines.pop_back();
  if (lines.empty()) reader.Fail(1, 0, "the table is empty");
  TranslationTable table;
  table.languages_ = reader.Header(reader.Cells(lines.front(), 1));
  const std::size_t columns = table.languages_.size() + 1;
  std::unordered_map<std::string, std::size_t> rowOfKey;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t row = i + 1;
    const std::vector<std::string_view> cells = reader.Cells(lines[i], row);
    if (cells.size() < columns) {
      // Points at the first absent cell: three cells under a header of four columns report column
      // 4.
      reader.Fail(row, cells.size() + 1,
                  fmt::format("missing: the header has {} columns", columns));
    }
    if (cells.size() > columns) {
      reader.Fail(row, columns + 1, fmt::format("extra: the header has {} columns", columns));
    }
    const std::string key(cells.front());
    if (key.empty()) reader.Fail(row, 1, "the key is empty");
    // A failed emplace leaves the earlier entry in place, so it->second is the row where the key
    // first stood.
    if (const auto [it, added] = rowOfKey.emplace(key, row); !added) {
      reader.Fail(row, 1, fmt::format("key \"{}\" repeats row {}", key, it->second));
    }
    std::vector<std::string> translations;
    // Cell c lands at index c - 1, the same index its language has in languages_.
    for (std::size_t c = 1; c < columns; ++c) translations.push_back(WithLineBreaks(cells[c]));
    table.keys_.push_back(key);
    table.rows_.emplace(key, std::move(translations));
  }
  if (table.keys_.empty()) reader.Fail(2, 0, "the table has a header but no keys");
  return table;
}

bool TranslationTable::HasLanguage(SystemLanguage language) const {
  return std::ranges::find(languages_, language) != languages_.end();
}

bool TranslationTable::HasKey(std::string_view key) const {
  return rows_.contains(std::string(key));
}

std::optional<std::string> TranslationTable::Find(std::string_view key,
                                                  SystemLanguage language) const {
  const auto row = rows_.find(std::string(key));
  const auto column = std::ranges::find(languages_, language);
  if (row == rows_.end() || column == languages_.end()) return std::nullopt;
  // The cell counts were checked in Parse, so the language's index is within the row.
  return row->second[static_cast<std::size_t>(column - languages_.begin())];
}

}  // namespace Core::Localization
