/*
 * Tests the encoding helpers: Base64 text, AES in ECB mode with padding, and MD5 in hexadecimal.
 * Fixed expected outputs tie the results to exact bytes, which a round trip alone would not do.
 * The failure cases check that malformed text, keys, lengths and padding end in CipherError and
 * not in wrong data.
 */
#include "platform/AesEcb.h"
#include "platform/Base64.h"
#include "platform/CipherError.h"
#include "platform/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::AesEcb;
using platform::Base64;
using platform::CipherError;

constexpr const char* kKey = "TessarineResultKey2026ZenlamGame";  // 32 bytes: AES-256

// Reads two digits at a time; a single digit left at the end is ignored.
std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

TEST(Base64, EncodesAndDecodesStandardAlphabet) {
  // Inputs of one, two and three bytes cover both padding lengths and none. The others have bytes
  // above 127, which go wrong if char is treated as signed.
  const struct { const char* plain; const char* text; } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
      {"\xff\xfe\xfd", "//79"}, {"中", "5Lit"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.plain), c.text) << c.plain;
    EXPECT_EQ(Base64::Decode(c.text), c.plain) << c.text;
  }
}

TEST(Base64, MalformedTextRaises) {
  // In order: a length that is not a multiple of four, a foreign character, too much padding, a
  // space, padding at the front, and padding in the middle.
  for (const char* bad : {"Zg=", "Zm9v!", "Z===", "Zm 9", "=Zm9", "Zg==Zg=="}) {
    EXPECT_THROW(Base64::Decode(bad), CipherError) << bad;
  }
}

// The wire format of the score field: fixed here so a change of encoding is caught.
TEST(AesEcb, KnownAnswersOverUtf8) {
  const struct { const char* plain; const char* cipher; } cases[] = {
      {"", "5l5au3zm7wyTIH5tcmZSXA=="},
      {"hello", "qHYzwZH+uABvTsn/ksqxxg=="},
      {"{\"1\":\"120\",\"2\":\"35\"}", "cS7N/iA0zaFwfzHCy/gtj7c0OA4SqS2ZYeOYsdFgFpE="},
      {"中文测试", "2gRm23hvD4fZIuUmJANOHw=="},
      {"0123456789abcdef", "47adgDOQHAWFKkL92WkkxeZeWrt85u8MkyB+bXJmUlw="},
  };
  for (const auto& c : cases) {
    // Checks both directions. The 16 byte input fills a block exactly, so padding adds another one
    // and its text is longer than that of the short inputs.
    EXPECT_EQ(Base64::Encode(AesEcb::Encrypt(c.plain, kKey)), c.cipher) << c.plain;
    EXPECT_EQ(AesEcb::Decrypt(Base64::Decode(c.cipher), kKey), c.plain) << c.cipher;
  }
}

TEST(AesEcb, MatchesTheStandardAes256Vector) {
  // FIPS-197 C.3: the first block is the raw AES-256 block; a full padding block follows.
  const std::string key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string cipher = AesEcb::Encrypt(FromHex("00112233445566778899aabbccddeeff"), key);
  // 16 bytes of data plus 16 of padding.
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(cipher.substr(0, 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
}

TEST(AesEcb, RejectsBadKeysLengthsAndPadding) {
  EXPECT_THROW(AesEcb::Encrypt("x", "short"), CipherError);
  EXPECT_THROW(AesEcb::Decrypt(std::string(16, 'a'), "short"), CipherError);
  // Even empty plain text encrypts to one block, so an empty cipher text cannot be valid.
  EXPECT_THROW(AesEcb::Decrypt("", kKey), CipherError);
  EXPECT_THROW(AesEcb::Decrypt(std::string(15, 'a'), kKey), CipherError);
  // Deciphering under another key leaves garbage where the padding should be.
  const std::string cipher = AesEcb::Encrypt("hello", kKey);
  EXPECT_THROW(AesEcb::Decrypt(cipher, "ThisIsAnotherThirtyTwoByteKey!!!"), CipherError);
}

TEST(AesEcb, ErrorsNeverCarryTheKey) {
  try {
    AesEcb::Decrypt(std::string(16, 'a'), kKey);
    // Reached only if Decrypt did not throw, so the test cannot pass without inspecting a message.
    FAIL();
  } catch (const CipherError& e) {
    EXPECT_EQ(std::string(e.what()).find(kKey), std::string::npos);
  }
}

TEST(Md5, LowerCaseHexOfTheBytes) {
  EXPECT_EQ(platform::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(platform::Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The digest depends on the UTF-8 bytes of the text, so this file has to stay in that encoding.
  EXPECT_EQ(platform::Md5::Hex("中文测试"), "089b4943ea034acfa445d050c7913e55");
}

}  // namespace
