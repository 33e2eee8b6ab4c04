/*
 * Answers text lookups from one table and one current column, with English as the fallback for
 * empty cells. SetLanguage settles the column against the table already set, so SetTable has to
 * come first. Both setters clear the set of reported keys, which lets each problem be logged again
 * for the new table or language.
 */
#include "core/Strings.h"

#include "platform/engine/Log.h"

namespace Core::Localization {

using bp::sdk::SystemLanguage;

namespace {

// Plain Chinese names no script; the table's columns do.
SystemLanguage ColumnFor(SystemLanguage language) {
  return language == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : language;
}

}  // namespace

Strings& Strings::Instance() {
  static Strings instance;
  return instance;
}

std::string Strings::Get(std::string_view keyword) {
  return Instance().Lookup(keyword);
}

void Strings::SetTable(TranslationTable table) {
  table_ = std::move(table);
  reported_.clear();
}

void Strings::SetLanguage(SystemLanguage requested) {
  SystemLanguage column = ColumnFor(requested);
  if (!table_.HasLanguage(column)) {
    bp::Log::Info("[Strings] {} has no translation; showing English",
                  bp::sdk::SystemLanguageName(requested));
    column = SystemLanguage::English;
  }
  // Columns are compared, not requests: going from ChineseSimplified to Chinese keeps the column
  // and raises no event.
  const bool changed = column != column_;
  column_ = column;
  reported_.clear();
  if (changed) languageChanged.Invoke();
}

SystemLanguage Strings::language() const {
  const bool chinese =
      column_ == SystemLanguage::ChineseSimplified || column_ == SystemLanguage::ChineseTraditional;
  return chinese ? SystemLanguage::Chinese : column_;
}

bool Strings::isUsingAsianLanguage() const {
  const SystemLanguage current = language();
  return current == SystemLanguage::Chinese || current == SystemLanguage::Japanese ||
         current == SystemLanguage::Korean;
}

std::string Strings::Lookup(std::string_view keyword) {
  // True only for the key's first lookup since the set was last cleared; keys that are found are
  // recorded too.
  const bool firstTime = reported_.emplace(keyword).second;
  std::optional<std::string> text = table_.Find(keyword, column_);
  if (!text) {
    if (firstTime) bp::Log::Error("[Strings] no key \"{}\" in the translation table", keyword);
    return std::string(kMissingText);
  }
  if (!text->empty()) return *std::move(text);
  if (firstTime) {
    bp::Log::Warning("[Strings] \"{}\" has no {} translation; showing English", keyword,
                     bp::sdk::SystemLanguageName(column_));
  }
  // Parse insists on an English column, so a parsed table has a cell here, though it may be empty.
  return table_.Find(keyword, SystemLanguage::English).value_or(std::string());
}

}  // namespace Core::Localization
