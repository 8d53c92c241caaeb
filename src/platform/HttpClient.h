#pragma once
// The one HTTP client of the game: libcurl's multi interface, polled once per frame on the main
// thread, so no request ever blocks a frame and every reply is read on the main thread.
//
// A transfer is owned by its HttpTransfer handle; dropping the handle before the reply arrives
// cancels the request.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

// Reply bodies beyond these sizes fail the request instead of filling memory.
inline constexpr std::size_t kJsonBodyLimit = std::size_t{1} << 20;
inline constexpr std::size_t kImageBodyLimit = std::size_t{4} << 20;

// A server that cannot be reached within kConnectTimeout, or that sends fewer than kStallRate
// bytes a second for kStallTime (one that accepts and never answers, or trickles), fails the
// request long before its own time-out, so the game goes on offline instead of waiting.
inline constexpr std::chrono::seconds kConnectTimeout{5};
inline constexpr std::chrono::seconds kStallTime{10};
inline constexpr long kStallRate = 8;  // bytes a second

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string body;  // POST only
  std::string contentType = "application/x-www-form-urlencoded";
  std::chrono::milliseconds timeout{30000};
  std::size_t maxBody = kJsonBodyLimit;
};

struct HttpResult {
  // True when the exchange finished with an HTTP status below 400; false for transport errors,
  // time-outs, oversized bodies and error statuses (then `error` says why).
  bool completed = false;
  long status = 0;
  std::string body;
  std::string error;
};

// Named form fields in the order they were added, sent URL-encoded.
class HttpForm {
 public:
  void Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
  }
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
  std::string Encode() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// Percent-encodes every byte outside RFC 3986's unreserved set.
std::string UrlEscape(std::string_view text);

class HttpClient;

class HttpTransfer {
 public:
  HttpTransfer() = default;
  HttpTransfer(HttpTransfer&&) noexcept;
  HttpTransfer& operator=(HttpTransfer&&) noexcept;
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  bool Valid() const { return state_ != nullptr; }
  bool Done() const;
  const HttpResult& Result() const;
  void Cancel();

  struct State;

 private:
  friend class HttpClient;
  explicit HttpTransfer(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

class HttpClient {
 public:
  static HttpClient& Instance();
  // Cancels every pending transfer and starts a fresh client (tests).
  static void ResetInstance();

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpTransfer Start(const HttpRequest& request);
  // Moves every transfer forward without waiting; finished ones get their result.
  void Poll();
  std::size_t Pending() const;

  // Caps every request's time-out (tests shorten the 30 s waits with it); zero lifts the cap.
  void SetTimeoutCap(std::chrono::milliseconds cap) { timeoutCap_ = cap; }

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::chrono::milliseconds timeoutCap_{0};
};

}  // namespace platform
