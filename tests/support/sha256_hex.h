#pragma once

#include <openssl/evp.h>

#include <string>
#include <string_view>

namespace quorin::testing {

// The SHA-256 digest of the bytes as 64 lower-case hexadecimal digits, for
// fixtures that list a package's digest.
inline std::string sha256_hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xF];
  }
  return out;
}

}  // namespace quorin::testing
