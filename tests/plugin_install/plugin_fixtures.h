#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/plugin_package.h"
#include "support/archive_maker.h"

namespace quorin::testing {

// An Ed25519 key pair made for one test.
class SigningKey {
 public:
  SigningKey();
  ~SigningKey();
  SigningKey(const SigningKey&) = delete;
  SigningKey& operator=(const SigningKey&) = delete;

  std::string public_key_hex() const;
  std::string sign_hex(std::string_view message) const;

 private:
  void* key_ = nullptr;
};

std::string to_hex(std::string_view bytes);

// The lines of plugin.toml this fake reads: "id", "version" and the
// entries of [binaries]. The real parser belongs to the plug-in registry.
std::optional<plugins::PackageManifest> read_test_manifest(std::string_view text);

std::string manifest_text(std::string_view id, std::string_view version, std::string_view binary = "bin/run");

// A package zip holding a manifest, its binary and any extra entries.
std::filesystem::path make_package(const std::filesystem::path& zip, std::string_view id, std::string_view version,
                                   std::vector<MadeEntry> extra = {});

// Services over a plug-in folder that record what the install asked of them.
struct RecordingServices {
  std::vector<std::string> stopped;
  int rescans = 0;
  std::vector<std::optional<std::string>> failed_versions;
  plugins::PluginFolderServices services;

  explicit RecordingServices(const std::filesystem::path& plugins_dir);
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;
};

}  // namespace quorin::testing
