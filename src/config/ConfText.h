#pragma once
// ConfText: reads the text of one configuration resource ("Config/const_int") from the packaged
// assets, or nothing when it is missing.

#include <optional>
#include <string>
#include <string_view>

namespace tess {

class ConfText {
 public:
  static std::optional<std::string> Load(std::string_view path);
};

}  // namespace tess
