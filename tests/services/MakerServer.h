/*
 * Runs a small HTTP server on its own thread for the length of a test. The constructor returns
 * once the server is listening, so Url can be used at once. Requests are handled on the server's
 * threads while the test sets answers and reads targets, so a mutex guards both containers.
 */
#pragma once
// A stand-in of the maker's server on 127.0.0.1: each path answers what the test set for it
// (status and body), "/hang" answers only after the client gave up, and every request's target
// is kept. A path nobody set answers 404.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class MakerServer {
 public:
  MakerServer() {
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::pair<int, std::string> answer{404, "no such page"};
      {
        // The lock covers only the bookkeeping and a copy of the answer. Held through the wait
        // below, it would block Targets, Answer and other requests.
        const std::lock_guard lock(mutex_);
        // The target keeps the query while the lookup uses the bare path: "/ctrl?game_id=1" is
        // recorded whole but finds the answer set for "/ctrl".
        targets_.push_back(req.target);
        if (const auto found = answers_.find(req.path); found != answers_.end()) answer = found->second;
      }
      if (req.path == "/hang") {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released_ && std::chrono::steady_clock::now() < until) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      }
      res.status = answer.first;
      res.set_content(answer.second, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~MakerServer() { Stop(); }
  // The request handler and the thread both hold this object's address, so it must not be copied.
  MakerServer(const MakerServer&) = delete;
  MakerServer& operator=(const MakerServer&) = delete;

  void Answer(const std::string& path, std::string body, int status = 200) {
    const std::lock_guard lock(mutex_);
    answers_[path] = {status, std::move(body)};
  }
  std::vector<std::string> Targets() const {
    const std::lock_guard lock(mutex_);
    return targets_;
  }
  // Releases a waiting "/hang" request first, since the join would otherwise last until its ten
  // seconds are over. A second call does no harm, so a test may stop the server before the
  // destructor does.
  void Stop() {
    released_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> released_{false};
  mutable std::mutex mutex_;
  std::map<std::string, std::pair<int, std::string>> answers_;
  std::vector<std::string> targets_;
  int port_ = 0;
};

}  // namespace testing_support
