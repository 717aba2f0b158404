/*
 * Checks Ed25519 signatures and computes SHA-256 digests through the function table that
 * crypto_library() gives. Both jobs fetch the table first and answer false or none without it. Key
 * and signature arrive as hexadecimal text and pass through decode_hex before the library sees
 * them. Library objects are held in unique_ptrs whose deleters call back into the same table, so
 * every early return frees them.
 */
#include "plugins/plugin_signature.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <vector>

#include "base/text.h"
#include "plugins/crypto_library.h"

namespace quorin::plugins {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const unsigned char* bytes_of(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// The free function is reached through the table, so the deleter carries a pointer to it, and the
// table must outlive the handle.
struct PkeyDeleter {
  const CryptoLibrary* api;
  void operator()(EVP_PKEY* k) const { api->pkey_free(k); }
};
struct MdCtxDeleter {
  const CryptoLibrary* api;
  void operator()(EVP_MD_CTX* c) const { api->md_ctx_free(c); }
};

}  // namespace

// Two digits make one byte, high half first: "4f" gives 4 * 16 + 15 = 79. An empty text gives an
// empty string rather than none, so callers must check the size themselves.
std::optional<std::string> decode_hex(std::string_view text) {
  text = base::trim(text);
  if (text.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = hex_value(text[i]);
    const int low = hex_value(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
  }
  return out;
}

bool verify_catalog_signature(std::string_view message, std::string_view signature_text, std::string_view key_hex) {
  const std::optional<std::string> key = decode_hex(key_hex);
  const std::optional<std::string> signature = decode_hex(signature_text);
  // The sizes are settled here, before raw pointers into these strings go to the library.
  if (!key || !signature || key->size() != kKeyBytes || signature->size() != kSignatureBytes) return false;
  if (std::all_of(key->begin(), key->end(), [](char c) { return c == 0; })) return false;
  // Without the library nothing is verified, so nothing is trusted.
  const auto api = crypto_library();
  if (!api) return false;
  const CryptoLibrary& c = **api;
  std::unique_ptr<EVP_PKEY, PkeyDeleter> pkey(
      c.pkey_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes_of(*key), key->size()), PkeyDeleter{&c});
  if (!pkey) return false;
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(c.md_ctx_new(), MdCtxDeleter{&c});
  // The digest argument stays null because Ed25519 does its own hashing; for the same reason the
  // message is verified in one call instead of piece by piece.
  if (!ctx || c.digest_verify_init(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  // Compared with 1 because the library can also answer a negative number on errors, which would
  // count as true.
  return c.digest_verify(ctx.get(), bytes_of(*signature), signature->size(), bytes_of(message), message.size()) == 1;
}

// Feeds the digest from `read` (which fills a buffer and answers the count,
// 0 at the end, negative on failure) and gives it as hexadecimal.
template <class Read>
std::optional<std::string> sha256_of(Read&& read) {
  const auto api = crypto_library();
  if (!api) return std::nullopt;
  const CryptoLibrary& c = **api;
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(c.md_ctx_new(), MdCtxDeleter{&c});
  if (!ctx || c.digest_init_ex(ctx.get(), c.sha256(), nullptr) != 1) return std::nullopt;
  // A fixed 64 KiB buffer keeps memory use independent of the file's size.
  std::vector<char> buffer(65536);
  for (;;) {
    const std::ptrdiff_t n = read(buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    c.digest_update(ctx.get(), buffer.data(), static_cast<std::size_t>(n));
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (c.digest_final_ex(ctx.get(), digest.data(), &length) != 1) return std::nullopt;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // Each byte gives exactly two digits, so 0x0a becomes "0a" and a 32-byte digest 64 characters.
    out += kDigits[digest[i] >> 4];
    out += kDigits[digest[i] & 15];
  }
  return out;
}

std::optional<std::string> sha256_file_hex(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return sha256_of([&in](char* out, std::size_t room) -> std::ptrdiff_t {
    in.read(out, static_cast<std::streamsize>(room));
    // Reaching the end sets the eof and fail bits but not bad, so a short last piece still counts.
    // A file of 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
    if (in.bad()) return -1;
    return in.gcount();
  });
}

}  // namespace quorin::plugins
