/*
 * Hashes bytes in one OpenSSL call and spells the result as lower-case hex when asked to.
 */
#include "engine/system/Digest.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace sprout::Digest {
namespace {

std::string Compute(const EVP_MD* algorithm, std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  // OpenSSL sets size to the bytes it really wrote, 32 for SHA-256, so the rest of the buffer
  // never reaches the result.
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr)) {
    throw std::runtime_error("this system's OpenSSL does not offer the digest");
  }
  return {digest, digest + size};
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  return Compute(EVP_sha256(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
  return ToHex(Sha256(bytes));
}

std::string Md5Hex(std::string_view bytes) {
  return ToHex(Compute(EVP_md5(), bytes));
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // Unsigned, because a negative char would index outside Digits. Byte 171 gives 171 / 16 = 10 and
  // 171 % 16 = 11, so "ab".
  for (const unsigned char byte : bytes) {
    text += Digits[byte / 16];
    text += Digits[byte % 16];
  }
  return text;
}

}  // namespace sprout::Digest
