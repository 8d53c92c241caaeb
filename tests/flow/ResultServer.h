/*
 * Runs an HTTP server on its own thread and records what is posted to it, so tests can check real
 * requests without a network. Each route is registered by Answer with a fixed status and body; its
 * handler stores the form under the mutex and then replies. The test thread reads the record
 * through Form, FieldNames and Posts, which lock the same mutex and return copies. The constructor
 * returns only once the server is running, so a test may send at once.
 */
#pragma once
// The results server on 127.0.0.1 for tests: "/save" takes a result ({"code":0}), "/refuse"
// answers {"code":1}, "/garbage" no JSON, "/broken" status 500 and "/accepted" status 202, both
// with {"code":0}. The fields of the last form posted are kept, and their names in the order sent.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace flow_test {

class ResultServer {
 public:
  ResultServer() {
    // Each connection serves a single request, so a client's idle connection is not kept waiting
    // for a second one.
    server_.set_keep_alive_max_count(1);
    Answer("/save", 200, R"({"code":0,"msg":"ok"})");
    Answer("/refuse", 200, R"({"code":1})");
    Answer("/text-code", 200, R"({"code":"0"})");
    Answer("/garbage", 200, "<html>busy</html>");
    Answer("/broken", 500, R"({"code":0})");
    Answer("/accepted", 202, R"({"code":0})");
    // The system picks a free port, so servers in parallel test runs don't collide. Binding
    // happens before the thread starts, so port_ is written before the server thread exists and
    // needs no lock.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ResultServer() {
    // Stopping makes the listening call return, which lets the join finish. The join has to come
    // before the members go, as the handlers use the mutex and the record, and destroying a
    // joinable thread ends the program.
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  ResultServer(const ResultServer&) = delete;
  ResultServer& operator=(const ResultServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::map<std::string, std::string> Form() const {
    std::lock_guard lock(mutex_);
    return form_;
  }
  std::vector<std::string> FieldNames() const {
    std::lock_guard lock(mutex_);
    return names_;
  }
  int Posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
  }

 private:
  void Answer(const std::string& path, int status, std::string body) {
    // The status and body are captured by value because the handler runs long after Answer has
    // returned. The inner block frees the mutex before the reply is filled in.
    server_.Post(path, [this, status, body](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        ++posts_;
        form_.clear();
        // A name sent twice keeps one value here, while names_ lists it twice; comparing the two
        // sizes shows duplicates.
        for (const auto& [name, value] : req.params) form_[name] = value;
        names_.clear();
        // The parsed parameters are sorted by name, so the sending order is taken from the raw
        // body. For "a=1&b=2" the first field ends at 3 and gives "a", the next starts at 4; no
        // further '&' is found, so the end is cut to the length 7 and gives "b". Names are kept as
        // sent, without URL decoding.
        for (std::size_t at = 0; at < req.body.size();) {
          const std::size_t end = std::min(req.body.find('&', at), req.body.size());
          const std::string field = req.body.substr(at, end - at);
          names_.push_back(field.substr(0, field.find('=')));
          at = end + 1;
        }
      }
      res.status = status;
      res.set_content(body, "application/json");
    });
  }

  httplib::Server server_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> form_;
  std::vector<std::string> names_;
  int posts_ = 0;
  int port_ = 0;
};

}  // namespace flow_test
