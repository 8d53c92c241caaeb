#pragma once
// A dead server on 127.0.0.1, the kinds that hold a client until it gives up by itself:
//   Silent   accepts and reads the request, never answers;
//   Trickle  answers a byte every half second, forever;
//   Full     never accepts, and its queue is full, so a new connection cannot even be made.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class StallingServer {
 public:
  enum class Kind { Silent, Trickle, Full };

  explicit StallingServer(Kind kind) : kind_(kind) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(listener_, 0);
    if (kind_ == Kind::Full) {
      // Connections nobody accepts fill the queue; later handshakes are dropped.
      for (int i = 0; i < 4; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers_.push_back(fd);
      }
      return;
    }
    thread_ = std::thread([this] { Serve(); });
  }
  ~StallingServer() {
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    for (const int fd : fillers_) close(fd);
    close(listener_);
  }
  StallingServer(const StallingServer&) = delete;
  StallingServer& operator=(const StallingServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Serve() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char buffer[1024];
    const ssize_t read = recv(client, buffer, sizeof buffer, 0);
    static constexpr char kAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
    for (std::size_t sent = 0; read > 0 && !stop_;) {
      if (kind_ == Kind::Trickle) {
        send(client, kAnswer + (sent < sizeof kAnswer - 1 ? sent : sizeof kAnswer - 2), 1, MSG_NOSIGNAL);
        ++sent;
        for (int i = 0; i < 50 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    close(client);
  }

  Kind kind_;
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testing_support
