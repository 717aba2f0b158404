/*
 * Covers the plugin table from its text form up to the shared copy that is saved to disk.
 * plugin_states_text and read_plugin_states convert between a table and "p =" lines, and ids must
 * pass is_valid_plugin_id to be read. The shared copy is changed through change_plugin_states, and
 * a raised revision is what makes it dirty until save_plugin_states succeeds.
 */
#include "store/plugins/plugins_ini.h"

#include <gtest/gtest.h>

#include "store/app_data.h"
#include "store/plugins/shared_plugin_states.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

// Part of the expected file text, compared byte for byte, and written even when the table has no
// line to store.
constexpr std::string_view kPluginsHeader =
    "# quorin 预览插件表（每插件启用态 + 装失败记名）\n"
    "# p = <enabled 0|1> <failed_version|-> <插件 id>\n";

PluginState state(bool enabled, std::optional<std::string> failed = std::nullopt) {
  return {.enabled = enabled, .failed_version = std::move(failed)};
}

// A dot may stand only singly and between other characters: a.b.c passes, while .hidden, end. and
// a..b fail.
TEST(PluginId, AcceptsOnlyNamesThatStayInTheirFolder) {
  const std::string longest(128, 'a');
  // The element type is spelled out because literals and a std::string in one braced list give no
  // common type to deduce.
  for (const std::string_view id : std::initializer_list<std::string_view>{"a", "pdf-view", "x_1.2", "a.b.c", "0", longest}) {
    EXPECT_TRUE(is_valid_plugin_id(id)) << id;
  }
  // One past the limit: 128 characters pass and 129 do not.
  const std::string too_long(129, 'a');
  for (const std::string_view id : std::initializer_list<std::string_view>{
           "", "Pdf", ".hidden", "end.", "a..b", "..", "a/b", "a b", "\xC3\xA4", "a\n", too_long}) {
    EXPECT_FALSE(is_valid_plugin_id(id)) << id;
  }
}

TEST(PluginsIni, WritesOnlyWhatDepartsFromTheDefault) {
  PluginStateTable table;
  // Enabled with no failed version is the default state, so zeta gets no line.
  table.states["zeta"] = state(true);
  EXPECT_EQ(plugin_states_text(table), kPluginsHeader);
  table.states["beta"] = state(false);
  table.states["alpha"] = state(true, "1.2.0");
  table.states["gamma"] = state(false, "2.0");
  const std::string text = plugin_states_text(table);
  EXPECT_EQ(text, std::string(kPluginsHeader) + "p = 1 1.2.0 alpha\np = 0 - beta\np = 0 2.0 gamma\n");
  // What was not written cannot be read back, so the expected table has to lose zeta.
  PluginStateTable expected = table;
  expected.states.erase("zeta");
  EXPECT_EQ(read_plugin_states(text), expected);
}

// A line that fails a check adds no entry. The id is whatever follows the second field, so "a b"
// is taken as one id and refused for its blank.
TEST(PluginsIni, ReadsEachLineByItself) {
  struct Row {
    std::string_view text;
    std::map<std::string, PluginState, std::less<>> states;
  };
  const std::string too_long = "p = 0 - " + std::string(129, 'a');
  const Row rows[] = {
      {"p = 0 - viewer", {{"viewer", state(false)}}},
      {"p = 1 3.1-beta viewer", {{"viewer", state(true, "3.1-beta")}}},
      {"\xEF\xBB\xBF  p = 0 - viewer  \r", {{"viewer", state(false)}}},
      {"p = 0 - viewer\np = 1 2 viewer", {{"viewer", state(true, "2")}}},  // the last line wins
      {"p = 2 - viewer", {}},
      {"p = true - viewer", {}},
      {"p = 0 - Viewer", {}},
      {"p = 0 - .viewer", {}},
      {"p = 0 - a..b", {}},
      {"p = 0 - a b", {}},
      {"p = 0 1.0", {}},
      {"p = 0 1.0 ", {}},
      {too_long, {}},
      {"q = 0 - viewer", {}},
      {"# p = 0 - viewer", {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(read_plugin_states(row.text).states, row.states) << row.text;
  }
}

class SharedPluginStates : public ::testing::Test {
 protected:
  // The states are shared by the whole process, so they are cleared on both sides of a test.
  void SetUp() override {
    reset_plugin_states_for_tests();
    env_.set("XDG_CONFIG_HOME", home_.path().string());
  }
  void TearDown() override { reset_plugin_states_for_tests(); }

  static void disable(std::string_view id) {
    change_plugin_states([id](PluginStateTable& table) {
      PluginState& entry = table.states[std::string(id)];
      // A new id gets a default entry, which is enabled, so it goes on to be disabled. An id that
      // is already disabled returns before the revision moves, and the table stays clean.
      if (!entry.enabled) return;
      entry.enabled = false;
      ++table.revision;
    });
  }

  quorin::testing::TempDir home_;
  // Destroyed before home_, because members go in reverse order.
  quorin::testing::EnvGuard env_;
};

TEST_F(SharedPluginStates, LoadsAndSavesOnlyWhenChanged) {
  // Written without the header on purpose: a needless save would add it, so the unchanged text
  // below proves that nothing was written.
  ASSERT_TRUE(write_app_file(kPluginsFileName, "p = 0 - viewer\n"));
  load_plugin_states();
  EXPECT_FALSE(plugin_states_dirty());
  ASSERT_TRUE(save_plugin_states());
  EXPECT_EQ(read_app_file(kPluginsFileName), "p = 0 - viewer\n");

  disable("viewer");
  EXPECT_FALSE(plugin_states_dirty());
  disable("sheets");
  EXPECT_TRUE(plugin_states_dirty());
  ASSERT_TRUE(save_plugin_states());
  EXPECT_FALSE(plugin_states_dirty());
  EXPECT_EQ(read_app_file(kPluginsFileName), std::string(kPluginsHeader) + "p = 0 - sheets\np = 0 - viewer\n");
}

TEST_F(SharedPluginStates, AFailedWriteStaysOwedAndIsLogged) {
  disable("viewer");
  // The variable now points at a regular file, under which no folder can be made, so the write has
  // to fail.
  env_.set("XDG_CONFIG_HOME", home_.write("file", "x").string());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(save_plugin_states());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(plugin_states_dirty());
  EXPECT_NE(err.find("save_plugin_states: writing plugins.ini failed: "), std::string::npos) << err;

  env_.set("XDG_CONFIG_HOME", home_.path().string());
  // The change was kept in memory, so saving again needs no second edit.
  ASSERT_TRUE(save_plugin_states());
  EXPECT_FALSE(plugin_states_dirty());
  EXPECT_EQ(read_app_file(kPluginsFileName), std::string(kPluginsHeader) + "p = 0 - viewer\n");
}

}  // namespace
}  // namespace quorin::store
