/*
 * Holds what does not depend on how an address is fetched: telling addresses from paths, reading
 * files, and the main-thread polling that delivers a result.
 */
#include "platform/sdk/DocumentFetchShared.h"

#include "platform/engine/SmallFile.h"
#include "platform/sdk/MainThreadDispatcher.h"

namespace bp::sdk {

bool IsDocumentAddress(const std::string& source) {
  return source.starts_with("http://") || source.starts_with("https://");
}

FetchResult FetchDocumentFile(const std::string& path) {
  SmallFileText file = ReadSmallFile(path, kMaxDocumentBytes);
  if (!file.text) return {std::nullopt, "the file cannot be read (" + file.error + ")"};
  return {std::move(file.text), {}};
}

void DocumentFetch::PollEachFrame(std::weak_ptr<Shared> weak) {
  MainThreadDispatcher::Get().Post([weak] {
    auto shared = weak.lock();
    if (!shared) return;
    std::optional<FetchResult> result;
    {
      std::scoped_lock lock(shared->mutex);
      // Taken out under the lock but delivered after it, so the callback runs without holding the
      // mutex. Delivery also ends the polling.
      result.swap(shared->result);
    }
    if (result) {
      shared->done(std::move(*result));
    } else {
      PollEachFrame(weak);
    }
  });
}

}  // namespace bp::sdk
