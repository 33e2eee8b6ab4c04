/*
 * Turns a JSON object into a map from variable name to text, which GetVariable then reads. Parse
 * skips members it cannot express as text and keeps the others, so one bad entry does not cost the
 * rest.
 */
#include "platform/sdk/ServerVariables.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace bp::sdk {

namespace {

std::optional<std::string> AsText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // Whole numbers read as integers ("15", not "15.0"), so the game's integer parse takes them.
    // Beyond the range of long long the cast is undefined; such numbers keep their JSON text.
    constexpr double kBeyondLongLong = 9.2e18;
    // 15.0 becomes "15", while 2.5 and 1e20 fail one of the tests and keep their JSON text. The
    // range test comes before the cast it protects.
    if (std::abs(number) < kBeyondLongLong && number == std::trunc(number)) {
      return std::to_string(static_cast<long long>(number));
    }
    return value.dump();
  }
  return std::nullopt;
}

}  // namespace

JsonServerVariables JsonServerVariables::Parse(std::string_view document, std::string_view origin) {
  JsonServerVariables variables;
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // test below.
  const auto json = nlohmann::json::parse(document, nullptr, false);
  if (!json.is_object()) {
    Log::Warning(
        "Server variables from {} are not a JSON object of texts; the service has no "
        "values this run",
        origin);
    return variables;
  }
  for (const auto& [name, value] : json.items()) {
    if (auto text = AsText(value)) {
      variables.values_.emplace(name, std::move(*text));
    } else {
      Log::Warning("Server variable \"{}\" from {} is neither text nor number; ignored", name,
                   origin);
    }
  }
  return variables;
}

// A variable present with an empty text returns that text, not the default.
std::string JsonServerVariables::GetVariable(std::string_view name,
                                             std::string_view defaultText) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string(defaultText) : found->second;
}

}  // namespace bp::sdk
