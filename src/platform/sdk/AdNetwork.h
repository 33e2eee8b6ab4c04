#pragma once
// The ad-mediation SDK as the game uses it: start-up, loading and showing interstitial and
// rewarded advertisements, a banner, and the server-side variables. Every notification
// arrives later on the main thread, never inside the call that caused it.

#include <functional>
#include <string>

#include "platform/sdk/ServerVariables.h"

namespace bp::sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What the SDK knows at start-up; the game reads only the consent-dialog state.
struct SdkConfiguration {
  bool consentDialogApplies = false;
};

// The notifications of one format, each with the advertisement unit concerned.
struct AdNotifications {
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, int errorCode)> loadFailed;
  std::function<void(const std::string& unit, int errorCode)> displayFailed;
  std::function<void(const std::string& unit)> displayed;
  std::function<void(const std::string& unit)> clicked;
  std::function<void(const std::string& unit)> hidden;
  std::function<void(const std::string& unit, const std::string& label, int amount)> rewarded;
  std::function<void(const std::string& unit)> collapsed;
  std::function<void(const std::string& unit)> expanded;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Start-up.
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize(std::function<void(const SdkConfiguration&)> initialized) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void SetNotifications(AdFormat format, AdNotifications notifications) = 0;
  // The user's consent to personalised advertising, as the SDK keeps it.
  virtual bool HasUserConsent() const = 0;
  virtual void SetHasUserConsent(bool consent) = 0;

  // Interstitial and rewarded advertisements.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

  // The banner sits at the bottom centre of the screen.
  virtual void CreateBanner(const std::string& unit) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  virtual const ServerVariables& Variables() const = 0;
};

}  // namespace bp::sdk
