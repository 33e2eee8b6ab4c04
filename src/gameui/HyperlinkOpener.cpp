#include "gameui/HyperlinkOpener.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/engine/Log.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::size_t kLongestShown = 28;

bool IsAlnum(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
// Before the last full stop: letters, digits, ".", "/" and ":".
bool IsHostChar(char c) {
  return IsAlnum(c) || c == '.' || c == '/' || c == ':';
}
// After it: letters, digits and ?;~&#=-_./
bool IsTailChar(char c) {
  return IsAlnum(c) || std::string_view("?;~&#=-_./").find(c) != std::string_view::npos;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  }
  return true;
}

std::size_t PrefixLength(std::string_view text, std::size_t at) {
  for (std::string_view prefix : {"http://", "https://", "www."}) {
    if (StartsWithNoCase(text, at, prefix)) return prefix.size();
  }
  return 0;
}

// The length of the address starting at `at`, or 0. Reads as a greedy pattern would: the
// host part is as long as it can be while a full stop and two tail characters follow it.
std::size_t AddressLength(std::string_view text, std::size_t at) {
  const std::size_t prefix = PrefixLength(text, at);
  if (prefix == 0) return 0;
  const std::size_t hostStart = at + prefix;
  std::size_t hostEnd = hostStart;
  while (hostEnd < text.size() && IsHostChar(text[hostEnd])) ++hostEnd;
  for (std::size_t dot = hostEnd; dot-- > hostStart + 1;) {
    if (text[dot] != '.') continue;
    std::size_t end = dot + 1;
    while (end < text.size() && IsTailChar(text[end])) ++end;
    if (end - dot - 1 >= 2) return end - at;
  }
  return 0;
}

}  // namespace

std::string ShortenedAddress(const std::string& address) {
  if (address.size() <= kLongestShown) return address;
  return address.substr(0, 9) + "..." + address.substr(address.size() - 16);
}

// One pass over the text, so that a link already made is never linked again inside.
std::string LinkifyAddresses(std::string_view text) {
  std::string linked;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = AddressLength(text, at);
    if (length == 0) {
      linked += text[at++];
      continue;
    }
    const std::string address(text.substr(at, length));
    linked += fmt::format("<#7f7fe5><u><link=\"{}\">{}</link></u></color>", address,
                          ShortenedAddress(address));
    at += length;
  }
  return linked;
}

void HyperlinkOpener::OnCreate() {
  if (auto* label = text.Get()) label->SetText(LinkifyAddresses(label->GetText()));
}

void HyperlinkOpener::OnPointerClick(bp::ui::PointerEvent& event) {
  auto* label = text.Get();
  std::string id;
  if (!label || label->LinkAt(event.position, &id) < 0 || id.empty()) return;
  bp::Log::Info("Open link {}", id);
  OpenOrShow(device.get(), id, fallback.Get());
}

void OpenURL::Open(const std::string& URL) {
  OpenOrShow(device.get(), URL, fallback.Get());
}

std::string UnopenedAddressText(const std::string& address) {
  return "No browser opened. The address:\n" + bp::text::EscapeRichText(address);
}

void OpenOrShow(bp::sdk::Device* device, const std::string& address, bp::ui::Text* fallback) {
  const bool opened = device && device->OpenUrl(address);
  if (fallback) fallback->SetText(opened ? "" : UnopenedAddressText(address));
}
