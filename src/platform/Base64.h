#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).

#include <string>
#include <string_view>

namespace platform {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Throws CipherError on a length that is not a multiple of 4, a character outside the
  // alphabet or misplaced padding.
  static std::string Decode(std::string_view text);
};

}  // namespace platform
