#pragma once
// The system clipboard through SDL.

#include <string>

namespace platform {

class Clipboard {
 public:
  // False (with SDL's reason in `error`) when the clipboard cannot be reached.
  static bool SetText(const std::string& text, std::string* error = nullptr);
  static std::string GetText();
};

}  // namespace platform
