#pragma once
// MD5 digest as 32 lower-case hexadecimal digits (a request token, not a security measure).

#include <string>
#include <string_view>

namespace platform {

class Md5 {
 public:
  static std::string Hex(std::string_view bytes);
};

}  // namespace platform
