#include "platform/store/KeepWritten.h"

#include <emscripten/emscripten.h>

namespace bp {
namespace {

// The page copies the saved game's folder to IndexedDB, one copy at a time.
EM_JS(void, StoreInPage, (), {
  if (typeof window.bottlePartyPersist == "function") window.bottlePartyPersist();
});

}  // namespace

void KeepWritten() {
  StoreInPage();
}

}  // namespace bp
