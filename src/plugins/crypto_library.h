#pragma once

#include <openssl/evp.h>

#include <expected>
#include <string>

namespace quorin::plugins {

// The few libcrypto functions that check the plug-in catalogue's signature
// and the packages' digests, bound from the library the first time one is
// checked: the program does not load libcrypto (thousands of symbols to bind)
// at every start for a path most runs never take.
struct CryptoLibrary {
  // Typed from the library's own declarations, so the header keeps the two
  // in step; naming them here binds nothing at start.
  decltype(&EVP_PKEY_new_raw_public_key) pkey_new_raw_public_key = nullptr;
  decltype(&EVP_PKEY_free) pkey_free = nullptr;
  decltype(&EVP_MD_CTX_new) md_ctx_new = nullptr;
  decltype(&EVP_MD_CTX_free) md_ctx_free = nullptr;
  decltype(&EVP_DigestVerifyInit) digest_verify_init = nullptr;
  decltype(&EVP_DigestVerify) digest_verify = nullptr;
  decltype(&EVP_sha256) sha256 = nullptr;
  decltype(&EVP_DigestInit_ex) digest_init_ex = nullptr;
  decltype(&EVP_DigestUpdate) digest_update = nullptr;
  decltype(&EVP_DigestFinal_ex) digest_final_ex = nullptr;
};

// The bound library, loaded once per process; an error value names what is
// missing when it cannot be loaded.
std::expected<const CryptoLibrary*, std::string> crypto_library();

}  // namespace quorin::plugins
