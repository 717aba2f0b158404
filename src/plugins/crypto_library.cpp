/*
 * Opens libcrypto at run time and fills a table of function pointers from it, so callers reach the
 * functions through the table. crypto_library() runs load_crypto() on its first call and keeps the
 * outcome, table or error text, for the rest of the process; a failed load is therefore not tried
 * again.
 */
#include "plugins/crypto_library.h"

#include "platform/process/shared_library.h"

namespace quorin::plugins {

namespace {

struct LoadedCrypto {
  platform::SharedLibrary library;
  CryptoLibrary api;
};

std::expected<LoadedCrypto, std::string> load_crypto() {
  auto library = platform::SharedLibrary::open("libcrypto.so.3");
  if (!library) return std::unexpected(std::move(library.error()));
  CryptoLibrary api;
  // All the names are looked up before the loop checks the outcomes. The first failure in list
  // order is the one reported, and a partly filled table is not handed out.
  for (auto bound : {library->bind(api.pkey_new_raw_public_key, "EVP_PKEY_new_raw_public_key"),
                     library->bind(api.pkey_free, "EVP_PKEY_free"),
                     library->bind(api.md_ctx_new, "EVP_MD_CTX_new"),
                     library->bind(api.md_ctx_free, "EVP_MD_CTX_free"),
                     library->bind(api.digest_verify_init, "EVP_DigestVerifyInit"),
                     library->bind(api.digest_verify, "EVP_DigestVerify"),
                     library->bind(api.sha256, "EVP_sha256"),
                     library->bind(api.digest_init_ex, "EVP_DigestInit_ex"),
                     library->bind(api.digest_update, "EVP_DigestUpdate"),
                     library->bind(api.digest_final_ex, "EVP_DigestFinal_ex")}) {
    if (!bound) return std::unexpected(std::move(bound.error()));
  }
  return LoadedCrypto{.library = std::move(*library), .api = api};
}

}  // namespace

std::expected<const CryptoLibrary*, std::string> crypto_library() {
  // Loaded once and kept to the end: keys and contexts made from it must not
  // outlive it.
  static const std::expected<LoadedCrypto, std::string> loaded = load_crypto();
  if (!loaded) return std::unexpected(loaded.error());
  return &loaded->api;
}

}  // namespace quorin::plugins
