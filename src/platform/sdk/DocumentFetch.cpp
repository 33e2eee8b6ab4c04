/*
 * Reads a document on a worker thread and leaves the result in Shared, where the main thread's
 * polling picks it up. FetchDocument chooses between curl and a plain file read, and failures come
 * back as a reason in the FetchResult. The mutex in Shared guards the handover of the result.
 */
#include "platform/sdk/DocumentFetch.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>

#include "platform/sdk/DocumentFetchShared.h"

namespace bp::sdk {

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
  auto& text = *static_cast<std::string*>(target);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never outgrows the limit; a document of exactly 1 << 20
  // bytes still passes.
  if (text.size() + bytes > kMaxDocumentBytes) return 0;  // makes curl stop with an error
  text.append(data, bytes);
  return bytes;
}

FetchResult FetchAddress(const std::string& address, std::chrono::milliseconds timeout) {
  // A function-local static is initialised once, even if several workers arrive together, and a
  // failed start is remembered for later calls.
  static const bool global = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!global) return {std::nullopt, "the HTTP library did not start"};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {std::nullopt, "the HTTP library did not start"};
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed, so they need their own limit to keep them on http and https.
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  // Keeps curl from using signals for timeouts, which does not suit a worker thread.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  const CURLcode code = curl_easy_perform(curl.get());
  if (code != CURLE_OK) return {std::nullopt, curl_easy_strerror(code)};
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) return {std::nullopt, fmt::format("HTTP status {}", status)};
  return {std::move(body), {}};
}

}  // namespace

FetchResult FetchDocument(const std::string& source, std::chrono::milliseconds timeout) {
  return IsDocumentAddress(source) ? FetchAddress(source, timeout) : FetchDocumentFile(source);
}

DocumentFetch::DocumentFetch(std::string source, std::chrono::milliseconds timeout,
                             std::function<void(FetchResult)> done)
    : shared_(std::make_shared<Shared>()) {
  shared_->done = std::move(done);
  worker_ = std::thread([shared = shared_, source = std::move(source), timeout] {
    FetchResult result = FetchDocument(source, timeout);
    // Locked only after the read has ended, so the polling main thread never waits on the network
    // here.
    std::scoped_lock lock(shared->mutex);
    shared->result = std::move(result);
  });
  PollEachFrame(shared_);
}

DocumentFetch::~DocumentFetch() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace bp::sdk
