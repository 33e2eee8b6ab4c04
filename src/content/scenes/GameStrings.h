#pragma once
// Start-up's part of localization: the table from assets/text/Strings.tsv and the language
// to show. A bad table throws content::DataError naming the row and column, which stops
// start-up rather than showing keys to the player.

#include <string_view>

#include "platform/sdk/SystemLanguage.h"

namespace content::scenes {

// `commandLine` is the "--lang" code, empty when not given.
void StartLocalization(std::string_view commandLine, bp::sdk::SystemLanguage system);

}  // namespace content::scenes
