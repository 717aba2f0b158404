/*
 * Builds a plug-in folder on disk for the tests: a manifest, a file naming the behaviour wanted
 * and a copy of the test executable.
 */
#include "plugin_fixture.h"

#include <fstream>

namespace quorin::plugins::testing {

std::string manifest_text(std::string_view id, std::string_view exts, std::string_view name, unsigned protocol) {
  return "[plugin]\nid = " + std::string(id) + "\nname = " + std::string(name) + "\nversion = 1.0\nprotocol = " +
         std::to_string(protocol) + "\n[capabilities]\ntiers = video; audio\nexts = " + std::string(exts) +
         "\n[binaries]\nlinux-x86_64 = bin/plugin\n";
}

std::filesystem::path install_test_plugin(const std::filesystem::path& root, std::string_view id,
                                          std::string_view exts, std::string_view mode, std::string_view name) {
  namespace stdfs = std::filesystem;
  const stdfs::path folder = root / id;
  // Comes first because opening a file for writing doesn't create its folder; "bin" brings the
  // plug-in folder with it.
  stdfs::create_directories(folder / "bin");
  std::ofstream(folder / "plugin.toml") << manifest_text(id, exts, name);
  std::ofstream(folder / "mode") << mode;
  // Overwriting lets a test install the same id again.
  stdfs::copy_file(test_plugin_binary(), folder / "bin" / "plugin", stdfs::copy_options::overwrite_existing);
  return folder;
}

// The macro has to be defined by the build as the path of the executable.
std::filesystem::path test_plugin_binary() { return QUORIN_TEST_PLUGIN; }

}  // namespace quorin::plugins::testing
