#pragma once
// A tiny HTTP server for tests: listens on 127.0.0.1 on a port the system picks, answers
// every request with one fixed response (after an optional delay), and stops by itself
// after a number of requests or seconds, or when destroyed.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace bp::test {

struct HttpResponse {
  int status = 200;
  std::string body;
  std::chrono::milliseconds delay{0};
};

class LocalHttpServer {
 public:
  explicit LocalHttpServer(HttpResponse response, int maxRequests = 4,
                           std::chrono::seconds lifetime = std::chrono::seconds(20));
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path = "/variables.json") const;
  int Requests() const { return requests_; }

 private:
  void Serve(int maxRequests, std::chrono::steady_clock::time_point until);

  HttpResponse response_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> requests_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace bp::test
