/*
 * Runs HTTP exchanges as coroutines on a component and looks up the device's own addresses. Both
 * verbs build a request with the shared timeout and start the same routine, which waits for the
 * transfer and reports to the handler. The routine takes its arguments by value, so they outlive
 * the call that started it.
 */
#include "foundation/NetworkTool.h"

#include "engine/Component.h"
#include "engine/Log.h"

#include <utility>

namespace tess {

namespace {

// The transfer lives in the routine's frame: a routine that stops with its object drops it,
// which cancels the request, and the handler below is never reached.
engine::Routine Exchange(platform::HttpRequest request, ToolEvent handler, bool logStatus) {
  // Each yield hands control back, so waiting does not block the thread.
  platform::HttpTransfer transfer = platform::HttpClient::Instance().Start(request);
  while (!transfer.Done()) co_yield nullptr;
  // The result is held in a local of its own before the transfer is cancelled, as the handler is
  // called only afterwards.
  const platform::HttpResult result = transfer.Result();
  transfer.Cancel();
  if (!result.completed) {
    engine::Log::Error("HTTP request failed: " + result.error);
    if (handler) handler(false, result.error);
  } else if (result.status == 200) {
    // Only 200 counts as success: a 204, say, reaches the handler as false with its body.
    if (handler) handler(true, result.body);
  } else {
    if (logStatus) engine::Log::Error("HTTP status " + std::to_string(result.status));
    if (handler) handler(false, result.body);
  }
}

platform::HttpRequest Request(platform::HttpMethod method, const std::string& url) {
  platform::HttpRequest request;
  request.method = method;
  request.url = url;
  request.timeout = NetworkTool::kTimeout;
  return request;
}

}  // namespace

void NetworkTool::AsyncGet(engine::Component& owner, const std::string& url, ToolEvent handler) {
  owner.StartCoroutine(Exchange(Request(platform::HttpMethod::Get, url), std::move(handler), true));
}

void NetworkTool::AsyncPost(engine::Component& owner, const std::string& url,
                            const std::string& data, ToolEvent handler) {
  auto request = Request(platform::HttpMethod::Post, url);
  // The whole text is escaped, separators included: "a=1&b=2" becomes "a%3D1%26b%3D2". Use the
  // Form overload for separate fields.
  request.body = UrlEncode(data);
  owner.StartCoroutine(Exchange(std::move(request), std::move(handler), false));
}

void NetworkTool::AsyncPost(engine::Component& owner, const std::string& url, const Form& form,
                            ToolEvent handler) {
  auto request = Request(platform::HttpMethod::Post, url);
  request.body = form.Encode();
  owner.StartCoroutine(Exchange(std::move(request), std::move(handler), false));
}

std::string NetworkTool::GetIPv4() { return GetIPAddr(platform::AddressFamily::IPv4); }

std::string NetworkTool::GetIPv6() { return GetIPAddr(platform::AddressFamily::IPv6); }

std::string NetworkTool::GetIPAddr(platform::AddressFamily family) {
  for (const auto& entry : platform::Device::UnicastAddresses()) {
    if (entry.family == family) return entry.address;
  }
  return "";
}

std::string NetworkTool::UrlEncode(std::string_view text) { return platform::UrlEscape(text); }

}  // namespace tess
