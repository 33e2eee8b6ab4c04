// Any file as the ad network's settings: it either gives settings within their documented
// bounds or none, with one log line. When the file is a JSON object, it is read once more
// with a marker in place of each secret it holds, and no log line may show a marker.

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/AdsSettings.h"

namespace {

constexpr std::string_view kMarker = "MARKER-of-a-secret-7f3a9c";
constexpr const char* kSecrets[] = {"sdk_key", "banner_unit", "interstitial_unit", "rewarded_unit",
                                    "attribution_app_token"};

bool Within(double value, double max) {
  return value >= 0.0 && value <= max;
}

// The settings are read from a path, as the game does; one file for the whole run.
const std::filesystem::path& ConfigFile() {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("bp-fuzz-ads-" + std::to_string(getpid()) + ".json");
  return file;
}

struct RemoveAtExit {
  ~RemoveAtExit() { std::filesystem::remove(ConfigFile()); }
};

// Loads `text` as the settings file; `log` gets what the load logged.
std::optional<bp::sdk::AdsSettings> Load(std::string_view text, bp::ScopedLogCapture& log) {
  {
    std::ofstream out(ConfigFile(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  log.Sink().Clear();
  return bp::sdk::LoadAdsSettings(ConfigFile());
}

void CheckBounds(const std::optional<bp::sdk::AdsSettings>& settings,
                 const bp::MemoryLogSink& log) {
  if (!settings) {
    if (log.Records().size() != 1) std::abort();
    return;
  }
  if (settings->units.interstitial.empty() || settings->units.rewarded.empty()) std::abort();
  if (!Within(settings->fillRate, 1.0) || !Within(settings->displayFailRate, 1.0) ||
      !Within(settings->loadLatencySeconds, 3600.0) || !Within(settings->rewardedSeconds, 3600.0) ||
      !Within(settings->interstitialCloseSeconds, 3600.0) ||
      !Within(settings->variablesTimeoutSeconds, 60.0)) {
    std::abort();
  }
}

// The file with every secret that is a text replaced by the marker; none when there is none.
std::optional<std::string> WithMarkers(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  bool marked = false;
  for (const char* secret : kSecrets) {
    if (json.contains(secret) && json[secret].is_string()) {
      json[secret] = kMarker;
      marked = true;
    }
  }
  if (!marked) return std::nullopt;
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static RemoveAtExit cleanup;
  bp::Log::ClearSinks();
  bp::ScopedLogCapture log;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckBounds(Load(text, log), *log);

  const auto marked = WithMarkers(text);
  if (!marked) return 0;
  CheckBounds(Load(*marked, log), *log);
  if (log->Contains(kMarker)) std::abort();
  return 0;
}
