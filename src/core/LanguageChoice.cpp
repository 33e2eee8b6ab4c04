/*
 * Settles the starting language in two steps: one code is picked, then translated, with no second
 * try.
 */
#include "core/LanguageChoice.h"

#include "platform/engine/Log.h"

namespace Core::Localization {

using bp::sdk::SystemLanguage;

SystemLanguage ChooseLanguage(std::string_view commandLine, std::string_view stored,
                              SystemLanguage system) {
  // A command-line code that names no language still hides a stored "ja", so English results.
  const std::string_view chosen = !commandLine.empty() ? commandLine : stored;
  if (chosen.empty()) return system;
  const SystemLanguage language = bp::sdk::SystemLanguageFromLocale(chosen);
  if (language == SystemLanguage::Unknown) {
    bp::Log::Info("[Strings] \"{}\" names no language; showing English", chosen);
    return SystemLanguage::English;
  }
  return language;
}

}  // namespace Core::Localization
