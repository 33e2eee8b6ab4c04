#pragma once
// Which language the game starts in: the command line's "--lang CODE", else the player's
// stored choice, else the device's language. A code that names no language shows English.

#include <string_view>

#include "platform/sdk/SystemLanguage.h"

namespace Core::Localization {

// `commandLine` and `stored` are language codes ("ja", "pt-BR", "zh-Hant"); empty when unset.
bp::sdk::SystemLanguage ChooseLanguage(std::string_view commandLine, std::string_view stored,
                                       bp::sdk::SystemLanguage system);

}  // namespace Core::Localization
