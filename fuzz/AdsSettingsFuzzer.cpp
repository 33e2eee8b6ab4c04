// Any file as the ad network's settings: it either gives settings within their documented
// bounds or none, with one log line; no log line shows a value of the file.

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/AdsSettings.h"

namespace {

bool Within(double value, double max) {
  return value >= 0.0 && value <= max;
}

// The settings are read from a path, as the game does; one file for the whole run.
const std::filesystem::path& ConfigFile() {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("bp-fuzz-ads-" + std::to_string(getpid()) + ".json");
  return file;
}

// A text value long enough not to turn up by chance in the log line's own words.
bool LogShowsAValueOf(const std::string& file, const bp::MemoryLogSink& log) {
  const auto json = nlohmann::json::parse(file, nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [name, value] : json.items()) {
    if (!value.is_string() || value.get<std::string>().size() < 12) continue;
    for (const bp::LogRecord& record : log.Records()) {
      if (record.message.find(value.get<std::string>()) != std::string::npos) return true;
    }
  }
  return false;
}

struct RemoveAtExit {
  ~RemoveAtExit() { std::filesystem::remove(ConfigFile()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static RemoveAtExit cleanup;
  bp::Log::ClearSinks();
  {
    std::ofstream out(ConfigFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bp::ScopedLogCapture log;
  const auto settings = bp::sdk::LoadAdsSettings(ConfigFile());
  const std::string file(reinterpret_cast<const char*>(data), size);
  if (LogShowsAValueOf(file, *log)) std::abort();
  if (!settings) {
    if (log->Records().size() != 1) std::abort();
    return 0;
  }
  if (settings->units.interstitial.empty() || settings->units.rewarded.empty()) std::abort();
  if (!Within(settings->fillRate, 1.0) || !Within(settings->displayFailRate, 1.0) ||
      !Within(settings->loadLatencySeconds, 3600.0) || !Within(settings->rewardedSeconds, 3600.0) ||
      !Within(settings->interstitialCloseSeconds, 3600.0) ||
      !Within(settings->variablesTimeoutSeconds, 60.0)) {
    std::abort();
  }
  return 0;
}
