/*
 * Supplies the plug-in tests with signing keys, a small manifest reader, ready-made package zips
 * and services that record their calls. The package builder writes its manifest with the same text
 * helper that tests call directly, and the reader installed in the recording services understands
 * that text, so a package can go through the real install without the real parser. Setup that
 * cannot succeed throws, which ends the test at once.
 */
#include "plugin_install/plugin_fixtures.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace quorin::testing {

namespace {

// The header keeps the key as a void pointer, so files including it need no OpenSSL headers; the
// real type comes back here.
EVP_PKEY* as_key(void* p) { return static_cast<EVP_PKEY*>(p); }

// Strips blanks and double quotes from both ends in any mix, so ` "vid"` becomes `vid`. Escapes
// inside a value are not interpreted.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '"')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '"')) s.remove_suffix(1);
  return s;
}

}  // namespace

// If this throws, the destructor does not run, which leaks nothing because no key was made.
SigningKey::SigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {
  if (key_ == nullptr) throw std::runtime_error("no Ed25519 key");
}

SigningKey::~SigningKey() { EVP_PKEY_free(as_key(key_)); }

std::string SigningKey::public_key_hex() const {
  std::array<unsigned char, 32> raw{};
  // `len` goes in as the size of the buffer and comes back as the number of bytes written. A raw
  // Ed25519 public key has 32 bytes, so the text has 64 digits.
  std::size_t len = raw.size();
  EVP_PKEY_get_raw_public_key(as_key(key_), raw.data(), &len);
  return to_hex(std::string_view(reinterpret_cast<const char*>(raw.data()), len));
}

std::string SigningKey::sign_hex(std::string_view message) const {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Ed25519 does its own hashing, so the digest argument must be null, and the message is signed
  // in one call rather than fed in pieces.
  EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, as_key(key_));
  std::array<unsigned char, 64> signature{};
  std::size_t len = signature.size();
  EVP_DigestSign(ctx.get(), signature.data(), &len, reinterpret_cast<const unsigned char*>(message.data()),
                 message.size());
  return to_hex(std::string_view(reinterpret_cast<const char*>(signature.data()), len));
}

std::string to_hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    // char may be signed, so the byte is made unsigned before it is shifted; otherwise a byte such
    // as 0xE9 would give a negative index. It comes out as "e9".
    out += kDigits[static_cast<unsigned char>(c) >> 4];
    out += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return out;
}

std::optional<plugins::PackageManifest> read_test_manifest(std::string_view text) {
  plugins::PackageManifest manifest;
  std::string section;
  while (!text.empty()) {
    // Without a final newline `find` gives npos, and the smaller value then takes the rest of the
    // text as the last line. The removal below is capped in the same way, so the loop ends on
    // empty text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.starts_with('[')) {
      section = std::string(line);
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, eq));
    const std::string_view value = trimmed(line.substr(eq + 1));
    if (section == "[plugin]" && key == "id") manifest.id = value;
    if (section == "[plugin]" && key == "version") manifest.version = value;
    // The platform key is ignored: each value in this section counts as a binary.
    if (section == "[binaries]") manifest.binaries.emplace_back(value);
  }
  // A manifest such as "[plugin]" with nothing below it ends here, which the install reports as a
  // bad manifest.
  if (manifest.id.empty() || manifest.version.empty()) return std::nullopt;
  return manifest;
}

std::string manifest_text(std::string_view id, std::string_view version, std::string_view binary) {
  // Id and version go in as given, so a test can write a manifest with a bad id or with bytes that
  // are not UTF-8.
  return "[plugin]\nid = \"" + std::string(id) + "\"\nname = \"Test\"\nversion = \"" + std::string(version) +
         "\"\nprotocol = 1\n[binaries]\nlinux-x86_64 = \"" + std::string(binary) + "\"\n";
}

std::filesystem::path make_package(const std::filesystem::path& zip, std::string_view id, std::string_view version,
                                   std::vector<MadeEntry> extra) {
  // Three entries are there before any extras. Tests that aim at an exact entry count rely on that
  // number.
  std::vector<MadeEntry> entries{made_file("plugin.toml", manifest_text(id, version)), made_folder("bin/"),
                                 made_file("bin/run", "#!/bin/sh\necho " + std::string(version) + "\n")};
  for (auto& e : extra) entries.push_back(std::move(e));
  if (!make_archive(zip, MadeFormat::zip, entries)) throw std::runtime_error("the package zip was not written");
  return zip;
}

RecordingServices::RecordingServices(const std::filesystem::path& plugins_dir) {
  services.plugins_dir = plugins_dir;
  services.read_manifest = read_test_manifest;
  // The callbacks hold `this`, so the object must stay where it is and outlive all users of the
  // services; that is why copying is deleted.
  services.stop_plugin_host = [this](std::string_view id) { stopped.emplace_back(id); };
  services.rescan_plugins = [this] { ++rescans; };
  services.set_failed_version = [this](std::string_view, std::optional<std::string> version) {
    // An empty version is recorded too, so a test can tell a cleared failure mark from a call that
    // was not made.
    failed_versions.push_back(std::move(version));
    return true;
  };
}

}  // namespace quorin::testing
