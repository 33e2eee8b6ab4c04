#include "platform/render/OffscreenContext.h"

namespace bp {

// A page draws into its canvas only: headless runs there go without a renderer.
std::unique_ptr<OffscreenContext> OffscreenContext::Create(GlApi /*api*/, std::string& error) {
  error = "no offscreen GL context in the browser";
  return nullptr;
}

OffscreenContext::OffscreenContext(Passkey /*key*/, void* display, void* context)
    : display_(display), context_(context) {}

OffscreenContext::~OffscreenContext() = default;

bool OffscreenContext::MakeCurrent() {
  return display_ != nullptr && context_ != nullptr;
}

}  // namespace bp
