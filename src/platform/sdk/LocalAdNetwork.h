#pragma once
// Our own ad network: it fills loads after a latency and with a fill rate, fails shows as
// configured, and shows its advertisements as full-screen in-game test panels (drawn by
// the game's ad panel, which reads Showing() and calls Close()). A rewarded advertisement
// pays after its countdown and nothing when closed early; an interstitial may be closed
// after a short delay. Its server variables are read at start-up from a file or address.

#include <map>
#include <memory>
#include <optional>

#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/sdk/DocumentFetch.h"
#include "platform/store/SettingsStore.h"

namespace bp::sdk {

// The advertisement on screen now.
struct ShowingAd {
  AdFormat format = AdFormat::Interstitial;
  std::string unit;
  std::string placement;
  double shownAt = 0.0;     // real seconds
  double closableAt = 0.0;  // real seconds
  double paysAt = 0.0;      // rewarded only
  bool rewardPaid = false;
};

class LocalAdNetwork final : public AdNetwork {
 public:
  // `own`: where the network keeps the user's consent across runs; none keeps it in memory.
  explicit LocalAdNetwork(AdsSettings settings, SettingsStore* own = nullptr);

  void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }
  void SetSdkKey(const std::string& key) override { key_ = key; }
  void Initialize(std::function<void(const SdkConfiguration&)> initialized) override;
  bool IsInitialized() const override { return initialized_; }
  void SetMuted(bool muted) override { muted_ = muted; }
  void SetNotifications(AdFormat format, AdNotifications notifications) override;
  bool HasUserConsent() const override;
  void SetHasUserConsent(bool consent) override;

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

  void CreateBanner(const std::string& unit) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;

  const ServerVariables& Variables() const override { return variables_; }

  // For the panel that draws the advertisement.
  const std::optional<ShowingAd>& Showing() const { return showing_; }
  bool CanClose() const;
  // Closes the advertisement on screen when it may be closed; false otherwise.
  bool Close();
  void Click();
  bool IsMuted() const { return muted_; }
  bool IsBannerVisible() const { return bannerVisible_; }

 private:
  void FinishInitialize();
  bool Draw(double chance);
  // Runs `notify` later on the main thread, unless this network is gone by then.
  void Later(double seconds, std::function<void(LocalAdNetwork&)> notify);
  void PayReward(std::uint64_t show);

  AdsSettings settings_;
  SettingsStore* own_;
  bool consent_ = false;
  std::string key_;
  bool verbose_ = false;
  bool muted_ = false;
  bool initialized_ = false;
  std::function<void(const SdkConfiguration&)> onInitialized_;
  std::unique_ptr<DocumentFetch> variablesFetch_;
  JsonServerVariables variables_;
  std::map<AdFormat, AdNotifications> notifications_;
  std::map<std::pair<AdFormat, std::string>, int> ready_;
  std::optional<ShowingAd> showing_;
  std::uint64_t showCount_ = 0;
  bool bannerLoaded_ = false;
  bool bannerVisible_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bp::sdk
