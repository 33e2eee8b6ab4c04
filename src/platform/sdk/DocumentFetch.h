#pragma once
// Reads a small text document off the main thread, from a file or an http(s) address, and
// hands the result to the main thread. Bounded in time and size; no answer, a timeout or an
// error all arrive as "no document", with the reason.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace bp::sdk {

struct FetchResult {
  std::optional<std::string> document;
  std::string failure;  // why there is no document
};

// Blocking; `source` is a path, or an address starting with http:// or https://.
FetchResult FetchDocument(const std::string& source, std::chrono::milliseconds timeout);

class DocumentFetch {
 public:
  // `done` runs on the main thread, at the first frame after the read ended, unless this
  // object is gone by then. Destruction waits for the read, which the timeout bounds.
  DocumentFetch(std::string source, std::chrono::milliseconds timeout,
                std::function<void(FetchResult)> done);
  ~DocumentFetch();
  DocumentFetch(const DocumentFetch&) = delete;
  DocumentFetch& operator=(const DocumentFetch&) = delete;

 private:
  struct Shared;
  // The main thread looks for the worker's result once a frame; only it touches the engine.
  static void PollEachFrame(std::weak_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace bp::sdk
