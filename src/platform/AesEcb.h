#pragma once
// AES in ECB mode with PKCS#7 padding and no IV: the wire format the results server speaks.
// The key's bytes are the AES key, so 16, 24 or 32 bytes pick AES-128, -192 or -256.

#include <string>
#include <string_view>

namespace platform {

class AesEcb {
 public:
  // Throws CipherError on a key of another length.
  static std::string Encrypt(std::string_view plain, std::string_view key);
  // Throws CipherError on a wrong key length, a length that is not whole blocks or bad padding.
  static std::string Decrypt(std::string_view cipher, std::string_view key);
};

}  // namespace platform
