#pragma once
// The texts the handlers compose: a display text formatted with positional arguments, and a
// description block headed by a name.

#include <string>
#include <string_view>

#include "config/LanguageTool.h"
#include "foundation/PlaceholderText.h"

namespace tess {

class HandlerText {
 public:
  template <typename... Args>
  static std::string Get(std::string_view key, const Args&... args) {
    return PlaceholderText::Format(LanguageTool::Get(key), args...);
  }
  // "\n\n" + name + ":\n" + body.
  static std::string Block(const std::string& name, const std::string& body) {
    return "\n\n" + name + ":\n" + body;
  }
};

}  // namespace tess
