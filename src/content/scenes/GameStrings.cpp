#include "content/scenes/GameStrings.h"

#include "core/DataFile.h"
#include "core/LanguageChoice.h"
#include "core/Strings.h"
#include "platform/engine/Log.h"
#include "progress/GameDataX.h"

namespace content::scenes {

namespace {

using bp::sdk::SystemLanguage;

// Arabic is translated, but the text engine has neither its font nor its joined, right-to-left
// letters yet: until it has, English reads better than empty boxes.
SystemLanguage Showable(SystemLanguage language) {
  if (language != SystemLanguage::Arabic) return language;
  bp::Log::Info("[Strings] Arabic cannot be drawn yet; showing English");
  return SystemLanguage::English;
}

}  // namespace

void StartLocalization(std::string_view commandLine, bp::sdk::SystemLanguage system) {
  using Core::Localization::Strings;
  const std::filesystem::path path = AssetsFolder() / "text" / "Strings.tsv";
  Strings& strings = Strings::Instance();
  strings.SetTable(Core::Localization::TranslationTable::Parse(path.string(), LoadTextFile(path)));
  const std::string stored(GameDataX::Get(SettingsKeys::Language));
  strings.SetLanguage(Showable(Core::Localization::ChooseLanguage(commandLine, stored, system)));
  bp::Log::Info("[Strings] texts in {} (the device says {})",
                bp::sdk::SystemLanguageName(strings.column()), bp::sdk::SystemLanguageName(system));
}

}  // namespace content::scenes
