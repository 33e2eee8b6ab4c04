// Any answer of the remote-configuration service, as a fresh device first fetches it: the
// pacing and cohort values the game then runs with stay within what it can play.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/sdk/ServerVariables.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bp::Log::ClearSinks();
  bp::MemorySettingsStore store;
  GameDataX::SetStore(&store);
  RemoteConfig::ResetStatics();

  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  RemoteConfig::FetchData(bp::sdk::JsonServerVariables::Parse(answer, "the fuzzer"));

  const int mode = RemoteConfig::ShootingMode();
  if (mode < 0 || mode > RemoteConfig::kHybridShooting) std::abort();
  RemoteConfig::ShootingModeText();
  RemoteConfig::RatingPopUpText();
  RemoteConfig::isDodgeAvailable();
  // A second fetch keeps the cohort values decided by the first.
  RemoteConfig::FetchData(bp::sdk::JsonServerVariables::Parse(answer, "the fuzzer"));
  if (RemoteConfig::ShootingMode() != mode) std::abort();
  return 0;
}
