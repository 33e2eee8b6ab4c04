#pragma once
// Web addresses in a rich text become tappable links that open in the browser; OpenURL
// opens a fixed address from a button.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/sdk/Device.h"
#include "platform/ui/PointerEvents.h"

namespace bp::ui {
class Text;
}  // namespace bp::ui

// Every web address of `text` as a link tag showing the address, shortened past 28
// characters to its first 9, "..." and its last 16.
std::string LinkifyAddresses(std::string_view text);
std::string ShortenedAddress(const std::string& address);

// "No browser opened. The address:" and the address, as plain text in markup.
std::string UnopenedAddressText(const std::string& address);

// Opens `address` through `device`; where no browser can, `fallback` shows the address so
// the player can type it elsewhere.
void OpenOrShow(bp::sdk::Device* device, const std::string& address, bp::ui::Text* fallback);

class HyperlinkOpener final : public bp::Component, public bp::ui::IPointerClickHandler {
 public:
  void OnCreate() override;
  void OnPointerClick(bp::ui::PointerEvent& event) override;

  bp::Ref<bp::ui::Text> text;
  bp::Ref<bp::ui::Text> fallback;
  std::shared_ptr<bp::sdk::Device> device;
};

class OpenURL final : public bp::Component {
 public:
  void Open(const std::string& URL);

  bp::Ref<bp::ui::Text> fallback;
  std::shared_ptr<bp::sdk::Device> device;
};
