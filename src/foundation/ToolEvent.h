#pragma once
// ToolEvent: the completion of an asynchronous tool (an HTTP request, a screen capture): whether
// it succeeded, and its text (the body, the error text or a path). An empty one is allowed.

#include <functional>
#include <string>

namespace tess {

using ToolEvent = std::function<void(bool ok, const std::string& value)>;

}  // namespace tess
