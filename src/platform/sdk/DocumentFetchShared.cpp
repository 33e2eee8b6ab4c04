#include "platform/sdk/DocumentFetchShared.h"

#include <fstream>
#include <sstream>

#include "platform/sdk/MainThreadDispatcher.h"

namespace bp::sdk {

bool IsDocumentAddress(const std::string& source) {
  return source.starts_with("http://") || source.starts_with("https://");
}

FetchResult FetchDocumentFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {std::nullopt, "the file cannot be opened"};
  std::ostringstream text;
  text << file.rdbuf();
  if (text.str().size() > kMaxDocumentBytes) return {std::nullopt, "the file is too large"};
  return {text.str(), {}};
}

void DocumentFetch::PollEachFrame(std::weak_ptr<Shared> weak) {
  MainThreadDispatcher::Get().Post([weak] {
    auto shared = weak.lock();
    if (!shared) return;
    std::optional<FetchResult> result;
    {
      std::scoped_lock lock(shared->mutex);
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
