#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::plugins {

// The catalogue's Ed25519 public key as 64 hexadecimal digits. Until the
// distributor's key is filled in this is a placeholder that verifies
// nothing (an all-zero key is refused outright), so an unsigned or foreign
// catalogue is never trusted.
inline constexpr std::string_view kCatalogPublicKeyHex =
    "0000000000000000000000000000000000000000000000000000000000000000";

// The bytes of a hexadecimal text, trimmed of white space first; none for
// an odd number of digits or a character that is not a digit.
std::optional<std::string> decode_hex(std::string_view text);

// Whether `signature_text` (128 hexadecimal digits, white space around
// allowed) is the Ed25519 signature of exactly `message` by the key given
// as 64 hexadecimal digits.
bool verify_catalog_signature(std::string_view message, std::string_view signature_text, std::string_view key_hex);

// The SHA-256 digest of a file's content as 64 lower-case hexadecimal
// digits, read piece by piece; none when the file cannot be read.
std::optional<std::string> sha256_file_hex(const std::filesystem::path& file);

}  // namespace quorin::plugins
