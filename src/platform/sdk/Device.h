#pragma once
// The device as the game asks it things: its language, network reachability, opening an
// address in the browser or the store. The local device opens only http(s) addresses, through the
// desktop's opener without a shell, or just logs them where there is no desktop.

#include <string>

#include "platform/sdk/SystemLanguage.h"

namespace bp::sdk {

class Device {
 public:
  virtual ~Device() = default;
  virtual bool IsOnline() const = 0;
  virtual SystemLanguage GetSystemLanguage() const = 0;
  // True once a browser was given the address; false when none could be (the caller shows
  // the address instead).
  virtual bool OpenUrl(const std::string& address) = 0;
};

// Hands a checked address to the desktop's opener (the browser build: a new tab); false
// when none could be started.
bool LaunchBrowser(const std::string& address);

class LocalDevice final : public Device {
 public:
  // `launchBrowser`: hand addresses to xdg-open (a windowed run); else only log them.
  explicit LocalDevice(bool launchBrowser, bool online = true)
      : launchBrowser_(launchBrowser), online_(online) {}

  bool IsOnline() const override { return online_; }
  // From the environment's locale, as a desktop's programs take it.
  SystemLanguage GetSystemLanguage() const override;
  bool OpenUrl(const std::string& address) override;

  // http:// or https:// followed by printable characters without blanks or quotes.
  static bool IsOpenableAddress(const std::string& address);

 private:
  bool launchBrowser_;
  bool online_;
};

}  // namespace bp::sdk
