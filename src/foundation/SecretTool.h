#pragma once
// The text cipher and digest of exchanged scores and stored texts. The cipher's errors
// (malformed Base64, a key of the wrong length, bad padding) reach the caller as
// platform::CipherError; keys never appear in a message or a log line.

#include "platform/CipherError.h"

#include <string>
#include <string_view>

namespace tess {

class SecretTool {
 public:
  using Error = platform::CipherError;

  // AES-ECB with PKCS#7, keyed by the key's UTF-8 bytes (32 characters: AES-256), Base64 out.
  static std::string RijndaelEncrypt(std::string_view data, std::string_view key);
  static std::string RijndaelDecrypt(std::string_view data, std::string_view key);
  // 32 lower-case hexadecimal digits.
  static std::string Md5Encrypt(std::string_view data);
};

}  // namespace tess
