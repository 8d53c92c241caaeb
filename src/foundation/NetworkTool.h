#pragma once
// HTTP requests run as routines on a scene component: the handler is called once, on the main
// thread, with (true, body) for status 200, (false, body) for another completed status and
// (false, error text) for a failure; never when the component's object goes away first.
// Nothing is retried.

#include "foundation/ToolEvent.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"

#include <chrono>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace tess {

class NetworkTool {
 public:
  using Form = platform::HttpForm;
  static constexpr std::chrono::seconds kTimeout{30};

  static void AsyncGet(engine::Component& owner, const std::string& url, ToolEvent handler);
  // The text is sent URL-encoded as the form body.
  static void AsyncPost(engine::Component& owner, const std::string& url, const std::string& data,
                        ToolEvent handler);
  static void AsyncPost(engine::Component& owner, const std::string& url, const Form& form,
                        ToolEvent handler);

  static std::string GetIPv4();
  static std::string GetIPv6();
  // The first unicast address of the family, walking interfaces in order; "" when none.
  static std::string GetIPAddr(platform::AddressFamily family);
  // Percent-encodes everything but RFC 3986's unreserved characters.
  static std::string UrlEncode(std::string_view text);
};

}  // namespace tess
