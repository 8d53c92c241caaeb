#pragma once
// Reads a layout node's "rect" into a RectTransform (engine internal; format in docs/layouts.md).

#include <string>

namespace engine {

class LayoutValue;
class RectTransform;

class RectReader {
 public:
  // Applies what it can; false with the first problem in error.
  static bool Apply(const LayoutValue& rect, RectTransform& transform, std::string& error);
};

}  // namespace engine
