#include "platform/sdk/Device.h"

#include <emscripten/emscripten.h>

namespace bp::sdk {
namespace {

// The address is checked already (printable, no quotes); it reaches the page as a string.
EM_JS(int, OpenInNewTab, (const char* address),
      { return window.open(UTF8ToString(address), "_blank") ? 1 : 0; });

}  // namespace

bool LaunchBrowser(const std::string& address) {
  return OpenInNewTab(address.c_str()) != 0;
}

}  // namespace bp::sdk
