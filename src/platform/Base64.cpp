#include "platform/Base64.h"

#include "platform/CipherError.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// EVP_DecodeBlock skips white space and tolerates some junk; check the strict form first.
std::size_t CheckedPadding(std::string_view text) {
  if (text.size() % 4 != 0) throw CipherError("Base64 text length is not a multiple of 4");
  const std::size_t pad = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
  const auto body = text.substr(0, text.size() - pad);
  if (!std::all_of(body.begin(), body.end(), IsAlphabet)) {
    throw CipherError("Base64 text holds a character outside the alphabet");
  }
  return pad;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string Base64::Decode(std::string_view text) {
  const std::size_t pad = CheckedPadding(text);
  if (text.empty()) return {};
  std::string out(3 * (text.size() / 4), '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (written < 0) throw CipherError("Base64 text cannot be decoded");
  out.resize(static_cast<std::size_t>(written) - pad);
  return out;
}

}  // namespace platform
