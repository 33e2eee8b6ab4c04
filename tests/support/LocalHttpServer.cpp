/*
 * Serves one client at a time on a worker thread. The constructor binds and listens before it
 * starts that thread, so Url is usable as soon as the object exists. The worker polls in short
 * slices and shares only the atomic stop flag and request count with the test's thread while it
 * runs.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace bp::test {

namespace {

constexpr int kPollMilliseconds = 20;

// Reads up to the blank line that ends the head and drops the text. Two silent seconds, an error
// or a closed connection end the reading early, and Serve still answers.
void ReadRequestHead(int client) {
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
    pollfd ready{client, POLLIN, 0};
    if (poll(&ready, 1, 2000) <= 0) return;
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    head.append(buffer, static_cast<std::size_t>(got));
  }
}

// send may take only part of the text, hence the loop. MSG_NOSIGNAL keeps a client that has hung
// up from ending the test process with SIGPIPE.
void WriteAll(int client, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(HttpResponse response, int maxRequests,
                                 std::chrono::seconds lifetime)
    : response_(std::move(response)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never any other address
  // Port 0 lets the system choose; getsockname below reads the choice back.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener_, 4) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    if (listener_ >= 0) close(listener_);
    throw std::runtime_error("the test HTTP server cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this, maxRequests, until = std::chrono::steady_clock::now() + lifetime] {
    Serve(maxRequests, until);
  });
}

LocalHttpServer::~LocalHttpServer() {
  // The flag comes before the join, which could otherwise last the whole lifetime, and the
  // listener closes only once the worker has stopped polling it.
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LocalHttpServer::Serve(int maxRequests, std::chrono::steady_clock::time_point until) {
  while (!stopping_ && requests_ < maxRequests && std::chrono::steady_clock::now() < until) {
    pollfd ready{listener_, POLLIN, 0};
    if (poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    ++requests_;
    ReadRequestHead(client);
    const auto wakeAt = std::chrono::steady_clock::now() + response_.delay;
    // The delay is slept in slices so that destruction need not wait for all of it.
    while (!stopping_ && std::chrono::steady_clock::now() < wakeAt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
    }
    WriteAll(client, fmt::format("HTTP/1.1 {} X\r\nContent-Type: application/json\r\n"
                                 "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                 response_.status, response_.body.size(), response_.body));
    close(client);
  }
}

}  // namespace bp::test
