/*
 * Checks which plug-ins a scan lists, which of them get extensions, and how the breaker and the
 * saved states change that. The scan test works on its own temporary folder with given inputs. The
 * breaker tests use the program-wide registry and plug-in folder, which take up changes on disk or
 * in the states at a rescan. The last test looks at the saved states alone.
 */
#include "plugins/plugin_registry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "plugin_fixture.h"
#include "plugins/failed_version.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugins_dir.h"
#include "store/plugins/shared_plugin_states.h"
#include "support/temp_dir.h"

namespace quorin::plugins {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::TempDir;

// The binary is only a small text file, enough for a scan that looks for it and never starts it.
// Without it the plug-in has a manifest but nothing to run.
void write_plugin(const stdfs::path& root, std::string_view folder, const std::string& manifest,
                  bool with_binary = true) {
  stdfs::create_directories(root / folder / "bin");
  std::ofstream(root / folder / "plugin.toml") << manifest;
  if (with_binary) std::ofstream(root / folder / "bin" / "plugin") << "#!/bin/sh\n";
}

// Keeps the order of the registry, so comparing the result checks the sorting as well.
std::vector<std::string> ids(const PluginRegistry& r) {
  std::vector<std::string> out;
  for (const auto& p : r.plugins) out.push_back(p.manifest.id);
  return out;
}

// Being listed and being usable are separate. A readable manifest whose id equals the folder name
// gets a plug-in listed; a wrong protocol, a missing or outside binary, a disabled state or a trip
// only keeps its extensions out of the map.
TEST(PluginRegistry, ScanListsPluginsAndMapsOnlyUsableOnes) {
  TempDir dir;
  const auto root = dir.path();
  write_plugin(root, "b-first", testing::manifest_text("b-first", "mp4;mkv"));
  // Both claim mp4; the first in order keeps it, and this one is left with webm.
  write_plugin(root, "c-second", testing::manifest_text("c-second", "mp4;webm"));
  write_plugin(root, "d-proto2", testing::manifest_text("d-proto2", "p2", "X", 2));
  write_plugin(root, "e-nobin", testing::manifest_text("e-nobin", "nb"), false);
  write_plugin(root, "f-off", testing::manifest_text("f-off", "off"));
  write_plugin(root, "g-tripped", testing::manifest_text("g-tripped", "trip"));
  write_plugin(root, "Upper", testing::manifest_text("upper", "up"));            // name differs from id
  write_plugin(root, "h-bad", "[plugin]\nid = h-bad\nprotocol = x\n");            // parse failure
  write_plugin(root, "i.staging", testing::manifest_text("i.staging", "st"));     // install staging
  write_plugin(root, "j-linked", testing::manifest_text("j-linked", "lnk"), false);
  stdfs::create_symlink("/bin/sh", root / "j-linked" / "bin" / "plugin");          // points outside its folder

  const PluginRegistry r = scan_plugins_in(root, ScanInputs{.disabled = {"f-off"}, .tripped = {"g-tripped"}});
  EXPECT_EQ(ids(r), (std::vector<std::string>{"b-first", "c-second", "d-proto2", "e-nobin", "f-off", "g-tripped",
                                              "j-linked"}));
  const std::unordered_map<std::string, std::string> expected{
      {"mp4", "b-first"}, {"mkv", "b-first"}, {"webm", "c-second"}};
  EXPECT_EQ(r.by_ext, expected);
  EXPECT_TRUE(r.plugins[0].binary);
  // The registry holds the path with symbolic links resolved, so the expected one is resolved too.
  EXPECT_EQ(*r.plugins[0].binary, stdfs::canonical(root / "b-first" / "bin" / "plugin"));
  // Entry 6 is j-linked: its link resolves to a file outside the plug-in folder, so it counts as
  // having no binary.
  EXPECT_FALSE(r.plugins[6].binary);
  EXPECT_GT(r.plugins[0].size_on_disk, 0u);
}

class PluginBreakerTest : public ::testing::Test {
 protected:
  // The trips and states are reset before the scan, because the scan takes them into account; the
  // other way round, a plug-in tripped by an earlier test could stay without its extension.
  void SetUp() override {
    reset_breaker_for_tests();
    store::reset_plugin_states_for_tests();
    root_ = *plugins_dir();
    write_plugin(root_, "crashy", testing::manifest_text("crashy", "crash", "Crashy"));
    rescan_plugins();
  }
  void TearDown() override {
    reset_breaker_for_tests();
    stdfs::remove_all(root_);
    rescan_plugins();
  }
  stdfs::path root_;
};

// The count goes 1, back to 0, 1, and then 2, which trips. The trip takes the extension away
// without a rescan by the test, and a third failure adds neither a log line nor a notice.
TEST_F(PluginBreakerTest, SecondConsecutiveFailureTripsOnce) {
  ASSERT_EQ(plugin_for_extension("crash"), "crashy");
  record_plugin_failure("crashy");
  EXPECT_FALSE(is_tripped("crashy"));
  EXPECT_EQ(plugin_for_extension("crash"), "crashy");
  reset_plugin_failures("crashy");  // a success in between: only consecutive ones count
  record_plugin_failure("crashy");
  EXPECT_FALSE(is_tripped("crashy"));

  // Read just before the failure that trips, so the higher number later can only stem from that
  // trip or what follows it.
  const auto revision = registry_revision();
  ::testing::internal::CaptureStderr();
  record_plugin_failure("crashy");
  EXPECT_TRUE(is_tripped("crashy"));
  EXPECT_FALSE(plugin_for_extension("crash"));
  EXPECT_GT(registry_revision(), revision);
  ASSERT_EQ(installed_plugins().size(), 1u);  // still listed, without extensions
  record_plugin_failure("crashy");
  const std::string log = ::testing::internal::GetCapturedStderr();
  const std::string line = "[plugins] 熔断：crashy 连续 2 次崩溃/超时，本次运行内禁用";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  // Searches again from one past the first match, so a repeated line would be found.
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << log;
  EXPECT_EQ(take_trip_notices(), std::vector<std::string>{"Crashy"});
  // Taking the notices empties the list, so each trip is announced once.
  EXPECT_TRUE(take_trip_notices().empty());
}

TEST_F(PluginBreakerTest, DisabledPluginHandlesNothing) {
  // The entry is created if the table has none yet. The registry sees the change at the rescan
  // below.
  store::change_plugin_states([](store::PluginStateTable& t) {
    t.states["crashy"].enabled = false;
    ++t.revision;
  });
  rescan_plugins();
  EXPECT_FALSE(has_plugin_for_extension("crash"));
  EXPECT_EQ(installed_plugins().size(), 1u);
}

}  // namespace
}  // namespace quorin::plugins

namespace quorin::plugins {
namespace {

// Clearing a version that was never set changes no value, so the table stays clean; the first real
// version marks it dirty. The new record starts out enabled, and noting a failed version doesn't
// disable the plug-in.
TEST(PluginStates, FailedVersionIsWrittenOnlyWhenItChanges) {
  store::reset_plugin_states_for_tests();
  set_failed_version("demo", std::nullopt);  // creates the record, nothing else changes
  EXPECT_FALSE(store::plugin_states_dirty());
  set_failed_version("demo", "1.2");
  EXPECT_TRUE(store::plugin_states_dirty());
  store::read_plugin_state_table([](const store::PluginStateTable& t) {
    EXPECT_TRUE(t.states.at("demo").enabled);
    EXPECT_EQ(t.states.at("demo").failed_version, "1.2");
  });
  // The table is shared by the whole test program, so the record must not stay behind for later
  // tests.
  store::reset_plugin_states_for_tests();
}

}  // namespace
}  // namespace quorin::plugins
