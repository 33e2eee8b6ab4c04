#pragma once
// What the two backends of DocumentFetch share: the native one reads on a worker thread,
// the browser build's lets the page fetch; both hand the result over through Shared.

#include <cstddef>
#include <mutex>

#include "platform/sdk/DocumentFetch.h"

namespace bp::sdk {

// Larger answers are refused: the variables document is a few hundred bytes.
inline constexpr std::size_t kMaxDocumentBytes = 1 << 20;

bool IsDocumentAddress(const std::string& source);
FetchResult FetchDocumentFile(const std::string& path);

struct DocumentFetch::Shared {
  std::mutex mutex;
  std::optional<FetchResult> result;
  std::function<void(FetchResult)> done;
};

}  // namespace bp::sdk
