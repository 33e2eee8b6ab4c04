#include "platform/sdk/DocumentFetch.h"

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

#include "platform/sdk/DocumentFetchShared.h"

namespace bp::sdk {

namespace {

FetchResult ResultOf(const emscripten_fetch_t& fetch) {
  if (fetch.status != 200) {
    if (fetch.status == 0) return {std::nullopt, "no answer (network error or timeout)"};
    return {std::nullopt, fmt::format("HTTP status {}", fetch.status)};
  }
  if (fetch.numBytes > kMaxDocumentBytes) return {std::nullopt, "the answer is too large"};
  return {std::string(fetch.data, static_cast<std::size_t>(fetch.numBytes)), {}};
}

}  // namespace

// The page has one thread: a file is read at once, an address is fetched by the browser,
// and either result reaches `done` through the dispatcher, as natively.
FetchResult FetchDocument(const std::string& source, std::chrono::milliseconds /*timeout*/) {
  if (IsDocumentAddress(source)) return {std::nullopt, "addresses are fetched asynchronously here"};
  return FetchDocumentFile(source);
}

DocumentFetch::DocumentFetch(std::string source, std::chrono::milliseconds timeout,
                             std::function<void(FetchResult)> done)
    : shared_(std::make_shared<Shared>()) {
  shared_->done = std::move(done);
  if (!IsDocumentAddress(source)) {
    shared_->result = FetchDocumentFile(source);
  } else {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    // The browser holds the weak handle until it calls back, once, either way.
    attributes.userData = std::make_unique<std::weak_ptr<Shared>>(shared_).release();
    attributes.onsuccess = attributes.onerror = [](emscripten_fetch_t* fetch) {
      const std::unique_ptr<std::weak_ptr<Shared>> weak(
          static_cast<std::weak_ptr<Shared>*>(fetch->userData));
      if (auto shared = weak->lock()) {
        std::scoped_lock lock(shared->mutex);
        shared->result = ResultOf(*fetch);
      }
      emscripten_fetch_close(fetch);
    };
    emscripten_fetch(&attributes, source.c_str());
  }
  PollEachFrame(shared_);
}

DocumentFetch::~DocumentFetch() = default;

}  // namespace bp::sdk
