/*
 * Registers fixed routes on an httplib server and serves them from a background thread for as long
 * as the object lives. The constructor binds a free port, starts the thread and returns once the
 * server runs, so Url can be used at once. Stop releases handlers waiting in /hang, stops the
 * server and joins the thread. The destructor calls Stop too, so a test may stop the server early
 * to get a dead port.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests: answers well, fails, hangs and answers garbage.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    // One request per connection, so stopping never waits on an idle kept-alive client.
    server_.set_keep_alive_max_count(1);
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
      res.status = 200;
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("server fault", "text/plain");
    });
    server_.Get("/accepted", [](const httplib::Request&, httplib::Response& res) {
      res.status = 202;
      res.set_content("later", "text/plain");
    });
    server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string("}{\x01\xff not json", 13), "application/json");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // 1048577 bytes, one more than 1 MiB.
      res.set_content(std::string((std::size_t{1} << 20) + 1, 'x'), "text/plain");
    });
    // The same without a length up front: the cap has to stop it while it streams.
    server_.Get("/big-stream", [](const httplib::Request&, httplib::Response& res) {
      // Called again and again with the number of bytes sent so far. The 64 KiB chunks reach 2 MiB
      // after 32 calls, and since the test is "greater than", a 33rd is sent before done. A false
      // from write, once the client has gone, ends the stream early.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset > (std::size_t{2} << 20)) {
          sink.done();
          return true;
        }
        const std::string chunk(64 * 1024, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/ok");
    });
    server_.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      // Waits in 5 ms steps so that Stop can end it quickly; the 10 s limit ends it when nobody
      // does.
      while (!released_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      res.set_content("too late", "text/plain");
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes the request target, query string included.
      res.set_content(req.target, "text/plain");
    });
    server_.Post("/accepted", [](const httplib::Request&, httplib::Response& res) {
      res.status = 202;
      res.set_content("later", "text/plain");
    });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Content type and body joined by a bar let one comparison check both.
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    // port_ is written before the thread starts and does not change afterwards, so Port and Url
    // need no lock.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalHttpServer() { Stop(); }
  // The thread and the /hang handler hold this object's address, so it must not be copied.
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // released_ has to be set before the join, or a handler in /hang could hold it up for the rest
  // of its 10 s. A second call is harmless, as the thread is no longer joinable.
  void Stop() {
    released_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  int Port() const { return port_; }
  // Still gives the old address after Stop, because port_ is kept.
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  // Atomic because Stop sets it on the test's thread while a handler reads it on a server thread.
  std::atomic<bool> released_{false};
  int port_ = 0;
};

}  // namespace testing_support
