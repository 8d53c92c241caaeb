#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace platform {

namespace {

std::once_flag g_curlInit;

void EnsureCurl() {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string TrimLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
    line.remove_suffix(1);
  }
  return std::string(line);
}

}  // namespace


struct HttpTransfer::State {
  HttpClient::Impl* owner = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;
  std::size_t maxBody = 0;
  bool overflow = false;
  bool done = false;
  std::string statusLine;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpResult result;

  ~State() { Release(); }
  void Release() {
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    if (headers) curl_slist_free_all(headers);
    headers = nullptr;
  }
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::map<CURL*, std::shared_ptr<HttpTransfer::State>> active;

  Impl() {
    EnsureCurl();
    multi = curl_multi_init();
  }
  ~Impl() {
    for (auto& [easy, state] : active) {
      curl_multi_remove_handle(multi, easy);
      state->owner = nullptr;
      state->done = true;
      state->result.error = "request cancelled";
      state->Release();
    }
    active.clear();
    curl_multi_cleanup(multi);
  }

  void Remove(HttpTransfer::State& state) {
    if (!state.easy) return;
    curl_multi_remove_handle(multi, state.easy);
    active.erase(state.easy);
    state.owner = nullptr;
  }

  void Finish(HttpTransfer::State& state, CURLcode code) {
    HttpResult& r = state.result;
    curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (state.overflow || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "reply body exceeds " + std::to_string(state.maxBody) + " bytes";
    } else if (code != CURLE_OK) {
      r.error = state.errorBuffer[0] ? TrimLine(state.errorBuffer) : curl_easy_strerror(code);
    } else if (r.status >= 400) {
      r.error = state.statusLine.empty() ? "HTTP " + std::to_string(r.status) : state.statusLine;
    } else {
      r.completed = true;
    }
    if (!r.completed) r.body.clear();
    state.done = true;
    state.Release();
  }
};

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<HttpTransfer::State*>(user);
  const size_t n = size * count;
  if (state->result.body.size() + n > state->maxBody) {
    state->overflow = true;
    return 0;  // curl fails the transfer with a write error
  }
  state->result.body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<HttpTransfer::State*>(user);
  const std::string_view line(data, size * count);
  // Keep the last status line: after redirects it is the final answer's.
  if (line.starts_with("HTTP/")) state->statusLine = TrimLine(line);
  return size * count;
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  EnsureCurl();
  if (text.empty()) return {};
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

std::string HttpForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    if (!out.empty()) out.push_back('&');
    out += UrlEscape(name);
    out.push_back('=');
    out += UrlEscape(value);
  }
  return out;
}

HttpTransfer::HttpTransfer(HttpTransfer&& other) noexcept : state_(std::move(other.state_)) {}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
  if (this != &other) {
    Cancel();
    state_ = std::move(other.state_);
  }
  return *this;
}

HttpTransfer::~HttpTransfer() { Cancel(); }

bool HttpTransfer::Done() const { return state_ && state_->done; }

const HttpResult& HttpTransfer::Result() const {
  static const HttpResult kNone{};
  return state_ ? state_->result : kNone;
}

void HttpTransfer::Cancel() {
  if (!state_) return;
  if (state_->owner) state_->owner->Remove(*state_);
  state_.reset();
}

HttpClient& HttpClient::Instance() {
  static std::unique_ptr<HttpClient> instance = std::make_unique<HttpClient>();
  return *instance;
}

void HttpClient::ResetInstance() {
  HttpClient& client = Instance();
  client.impl_ = std::make_unique<Impl>();
  client.timeoutCap_ = std::chrono::milliseconds{0};
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}
HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Start(const HttpRequest& request) {
  auto state = std::make_shared<HttpTransfer::State>();
  state->maxBody = request.maxBody;
  CURL* easy = curl_easy_init();
  if (!easy || !impl_->multi) {
    if (easy) curl_easy_cleanup(easy);
    state->done = true;
    state->result.error = "HTTP client could not start a request";
    return HttpTransfer(state);
  }
  state->easy = easy;
  auto timeout = request.timeout;
  if (timeoutCap_.count() > 0) timeout = std::min(timeout, timeoutCap_);

  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::chrono::milliseconds(kConnectTimeout).count()));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kStallRate);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(kStallTime.count()));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBody));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, state.get());
  if (request.method == HttpMethod::Post) {
    state->postBody = request.body;
    state->headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state->headers);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state->postBody.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(state->postBody.size()));
  }
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    state->done = true;
    state->result.error = "HTTP client could not queue the request";
    state->Release();
    return HttpTransfer(state);
  }
  state->owner = impl_.get();
  impl_->active.emplace(easy, state);
  return HttpTransfer(state);
}

void HttpClient::Poll() {
  if (impl_->active.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    const auto it = impl_->active.find(msg->easy_handle);
    if (it == impl_->active.end()) continue;
    const auto state = it->second;
    const CURLcode code = msg->data.result;
    impl_->Remove(*state);
    impl_->Finish(*state, code);
  }
}

std::size_t HttpClient::Pending() const { return impl_->active.size(); }

}  // namespace platform

#include "engine/Engine.h"

namespace platform {

namespace {

// Replies are read at the start of every frame, so a routine waiting on one resumes that frame.
const engine::SystemInstaller g_httpPump([](engine::Engine& engine) {
  engine.AddSystem(engine::Phase::Input, "http", [] { HttpClient::Instance().Poll(); });
});

}  // namespace

}  // namespace platform
