#pragma once
// Raised by the text cipher and Base64 decoding on input they cannot read.

#include <stdexcept>

namespace platform {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
