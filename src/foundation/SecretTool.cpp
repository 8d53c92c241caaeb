/*
 * Chains the platform's AES and Base64 steps so that encrypted bytes travel as text, and forwards
 * the MD5 digest; no state is kept between calls.
 */
#include "foundation/SecretTool.h"

#include "platform/AesEcb.h"
#include "platform/Base64.h"
#include "platform/Md5.h"

namespace tess {

std::string SecretTool::RijndaelEncrypt(std::string_view data, std::string_view key) {
  return platform::Base64::Encode(platform::AesEcb::Encrypt(data, key));
}

std::string SecretTool::RijndaelDecrypt(std::string_view data, std::string_view key) {
  return platform::AesEcb::Decrypt(platform::Base64::Decode(data), key);
}

std::string SecretTool::Md5Encrypt(std::string_view data) { return platform::Md5::Hex(data); }

}  // namespace tess
