// Removing a plug-in's folder: stopped first, removed with its content,
// refused for ids that could name something else, and a failed removal
// reported as such.
#include "plugins/plugin_uninstall.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::plugins {
namespace {

namespace stdfs = std::filesystem;

struct Case {
  const char* id;
  bool make_folder;
  bool removal_fails;
  bool removed;
  bool stopped;
};

TEST(PluginUninstall, RemovesTheFolderOrSaysWhyNot) {
  const std::vector<Case> cases = {
      {"viewer", true, false, true, true},
      {"gone", false, false, true, true},          // already missing counts as removed
      {"stuck", true, true, false, true},          // the folder stays: reported, not claimed
      {"..", false, false, false, false},          // never leaves the plug-in folder
      {"a/../../b", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    quorin::testing::TempDir root;
    if (c.make_folder) {
      stdfs::create_directories(root.path() / c.id / "bin");
      std::ofstream(root.path() / c.id / "bin" / "plugin") << "x";
    }
    std::vector<std::string> stopped;
    PluginFolderServices services;
    services.plugins_dir = root.path();
    services.stop_plugin_host = [&stopped](std::string_view id) { stopped.emplace_back(id); };
    const auto fail = [](const stdfs::path&) { return std::make_error_code(std::errc::device_or_resource_busy); };
    const PluginUninstallResult result =
        c.removal_fails ? uninstall_plugin(c.id, services, fail) : uninstall_plugin(c.id, services);
    EXPECT_EQ(result.id, c.id);
    EXPECT_EQ(result.removed, c.removed);
    EXPECT_EQ(!stopped.empty(), c.stopped);
    if (c.removed) {
      EXPECT_FALSE(stdfs::exists(root.path() / c.id));
    }
    if (c.removal_fails) {
      EXPECT_TRUE(stdfs::exists(root.path() / c.id));
    }
    EXPECT_TRUE(stdfs::exists(root.path()));
  }
}

}  // namespace
}  // namespace quorin::plugins
