/*
 * Checks the text encryption with its Base64 output, and the MD5 digest. Encrypting and decrypting
 * must restore the text, fixed expected strings pin the exact output, and bad input or keys must
 * raise SecretTool::Error.
 */
#include "foundation/SecretTool.h"

#include <gtest/gtest.h>

namespace {

using tess::SecretTool;

constexpr const char* kKey = "TessarineResultKey2026ZenlamGame";

TEST(SecretTool, RoundTripsAnyText) {
  // The sixteen-character text fills an AES block exactly, which is an edge case for padding.
  for (const char* text : {"", "x", "中文测试：家族兴衰", "{\"1\":\"120\",\"8\":\"3\"}",
                           "exactly sixteen!", "\n\t\"\\/"}) {
    const std::string cipher = SecretTool::RijndaelEncrypt(text, kKey);
    EXPECT_EQ(SecretTool::RijndaelDecrypt(cipher, kKey), text) << text;
  }
  // The cipher text of "" is one padded block.
  EXPECT_EQ(SecretTool::RijndaelEncrypt("", kKey).size(), 24u);
}

TEST(SecretTool, MatchesTheWireFormat) {
  EXPECT_EQ(SecretTool::RijndaelEncrypt("中文测试", kKey), "2gEb59gdH0zJNqMsJGKUOm==");
}

TEST(SecretTool, DecryptRaisesOnBadInput) {
  const std::string good = SecretTool::RijndaelEncrypt("hello", kKey);
  // Four Base64 characters give three bytes, and the shortened cipher text gives 15, so neither is
  // a whole 16-byte block.
  for (const std::string& bad : {std::string("not base64!"), std::string("Zm9v"), std::string(""),
                                 good.substr(0, good.size() - 4)}) {
    EXPECT_THROW(SecretTool::RijndaelDecrypt(bad, kKey), SecretTool::Error) << bad;
  }
  // This key has a valid length, so the error comes from decrypting and not from the key size.
  EXPECT_THROW(SecretTool::RijndaelDecrypt(good, "ThisIsAnotherThirtyTwoByteKey!!!"),
               SecretTool::Error);
  EXPECT_THROW(SecretTool::RijndaelEncrypt("x", "a 31 byte key is not an AES key"),
               SecretTool::Error);
}

TEST(SecretTool, Md5DigestsUtf8Bytes) {
  EXPECT_EQ(SecretTool::Md5Encrypt("中文测试"), "0868e6e64d9b7b63517e5e1abf9f1b58");
  // The ranking token digests the reversed query.
  EXPECT_EQ(SecretTool::Md5Encrypt("3=nrob&1=di_talp"), "e9dc2a05f5db5d8fcce809f44ecace3e");
}

}  // namespace
