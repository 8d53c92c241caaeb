#include "platform/AesEcb.h"

#include "platform/CipherError.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {

namespace {

constexpr std::size_t kBlock = 16;

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: throw CipherError("cipher key must be 16, 24 or 32 bytes long");
  }
}

// Messages never carry the key.
std::string Run(std::string_view input, std::string_view key, bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key);
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr,
                                reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                                encrypt ? 1 : 0) != 1) {
    throw CipherError("cipher could not be set up");
  }
  std::string out(input.size() + kBlock, '\0');
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  int len = 0;
  if (EVP_CipherUpdate(ctx.get(), dst, &len, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    throw CipherError("cipher failed on its input");
  }
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), dst + len, &tail) != 1) {
    throw CipherError(encrypt ? "cipher failed to finish" : "cipher text has bad padding");
  }
  out.resize(static_cast<std::size_t>(len + tail));
  return out;
}

}  // namespace

std::string AesEcb::Encrypt(std::string_view plain, std::string_view key) {
  return Run(plain, key, true);
}

std::string AesEcb::Decrypt(std::string_view cipher, std::string_view key) {
  if (cipher.empty() || cipher.size() % kBlock != 0) {
    CipherFor(key);
    throw CipherError("cipher text is not a whole number of blocks");
  }
  return Run(cipher, key, false);
}

}  // namespace platform
