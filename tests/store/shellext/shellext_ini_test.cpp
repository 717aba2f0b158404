/*
 * Tests the table of shell extensions: its text form, the functions that record into it, and the
 * shared copy kept in a file. Writing and reading are checked separately and then as a round trip.
 * The record functions raise the table's revision when something changes, and the shared copy uses
 * a dirty flag to decide whether a save must write. Identities and labels come from other
 * programs, so they must not be able to break the line format.
 */
#include "store/shellext/shellext_ini.h"

#include <gtest/gtest.h>

#include "store/app_data.h"
#include "store/shellext/shared_shellext.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

// The exact text the writer puts before the entries, and all it writes for an empty table. A "p"
// line holds state, milliseconds and kilobytes, with "-" for an unknown value, and then the
// identity as the rest of the line. An "l" line ends the identity at the first blank, and the
// label follows.
constexpr std::string_view kShellExtHeader =
    "# quorin 第三方右键插件表（三态 + 上次实测 + 菜单文案缓存）\n"
    "# p = <resident|reload|off|-> <耗时ms|-> <内存KB|-> <插件身份>\n"
    "# l = <CLSID> <它在菜单里显示出来的文案>\n";

ShellExtEntry entry(ShellExtState state, std::optional<std::uint32_t> ms, std::optional<std::uint32_t> kb,
                    std::optional<std::string> label = std::nullopt) {
  return {.label = std::move(label), .load_ms = ms, .memory_kb = kb, .state = state};
}

TEST(ShellExtIni, WritesTheFormat) {
  ShellExtTable table;
  // An entry with only a label still gets a "p" line, with "-" in all three fields.
  table.entries["{B}"] = entry(ShellExtState::none, std::nullopt, std::nullopt, "Only a label");
  table.entries["{A}"] = entry(ShellExtState::resident, 12, 345);
  table.entries["{C}"] = entry(ShellExtState::reload, std::nullopt, 7);
  table.entries["{D}"] = entry(ShellExtState::off, 1, std::nullopt, "Off");
  table.entries["{E}"] = {};  // holds nothing: not written
  // Its label is not written, because on an "l" line the identity would end after "a". The "p"
  // line can carry the blank, since the identity comes last there.
  table.entries["a b"] = entry(ShellExtState::off, std::nullopt, std::nullopt, "Lost");
  // Text another program reports cannot add lines of its own.
  table.entries["{F}"] = entry(ShellExtState::resident, 1, 1, "x\np = off - - {victim}");
  table.entries["{H}\nl = {A} Injected"] = entry(ShellExtState::resident, 2, 2);
  // All "p" lines come before the "l" lines, each group in key order, which puts "a b" before the
  // names in braces. Line feeds become %0A in identities and labels alike, so each entry stays on
  // its own line.
  EXPECT_EQ(shellext_table_text(table), std::string(kShellExtHeader) +
                                            "p = off - - a b\n"
                                            "p = resident 12 345 {A}\n"
                                            "p = - - - {B}\n"
                                            "p = reload - 7 {C}\n"
                                            "p = off 1 - {D}\n"
                                            "p = resident 1 1 {F}\n"
                                            "p = resident 2 2 {H}%0Al = {A} Injected\n"
                                            "l = {B} Only a label\n"
                                            "l = {D} Off\n"
                                            "l = {F} x%0Ap = off - - {victim}\n");
  EXPECT_EQ(shellext_table_text({}), kShellExtHeader);
}

// Written and read back, the table is the same, except that an identity with
// a blank inside loses its label (the "l" line would split there).
TEST(ShellExtIni, ReadsBackWhatItWrote) {
  ShellExtTable table;
  table.entries["{A}"] = entry(ShellExtState::resident, 12, 345, "Open here");
  table.entries["{B}"] = entry(ShellExtState::none, std::nullopt, std::nullopt, "Label only");
  // The edge blanks and the percent sign must survive trimming and decoding. 0 ms must stay
  // distinct from unknown, and 4294967295 is the largest value the field holds.
  table.entries[" {edge} "] = entry(ShellExtState::off, 0, 4'294'967'295u, "100% done");
  table.entries["{F}\n{G}"] = entry(ShellExtState::reload, 1, 2, "two\nlines");
  table.entries["a b"] = entry(ShellExtState::off, std::nullopt, std::nullopt, "Lost");
  ShellExtTable expected = table;
  expected.entries["a b"].label.reset();
  EXPECT_EQ(read_shellext_table(shellext_table_text(table)), expected);
}

TEST(ShellExtIni, ReadsEachLineByItself) {
  struct Row {
    std::string_view text;
    std::map<std::string, ShellExtEntry, std::less<>> entries;
  };
  // Fields fail one by one: an unknown state reads as none, and a signed number or one beyond 32
  // bits as unknown, while the rest of the line still counts. Only a line with no identity, no
  // label, a different key or no "=" yields nothing.
  const Row rows[] = {
      {"p = resident 12 345 My Extension Name", {{"My Extension Name", entry(ShellExtState::resident, 12, 345)}}},
      {"p = sometimes 1 2 {A}", {{"{A}", entry(ShellExtState::none, 1, 2)}}},
      {"p = off  3 {A}", {{"{A}", entry(ShellExtState::off, std::nullopt, 3)}}},  // the empty field shifts the rest
      {"p = off - 4294967296 {A}", {{"{A}", entry(ShellExtState::off, std::nullopt, std::nullopt)}}},
      {"p = off -1 +2 {A}", {{"{A}", entry(ShellExtState::off, std::nullopt, std::nullopt)}}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF  p = reload 1 2 {A}  \r", {{"{A}", entry(ShellExtState::reload, 1, 2)}}},
      {"p = off 1 2", {}},
      {"p = off 1 2  ", {}},  // the identity is empty once trimmed
      {"# p = off 1 2 {A}", {}},
      {"p off 1 2 {A}", {}},
      {"q = off 1 2 {A}", {}},
      {"l = {A}", {}},
      {"l = {A}    Label with blanks  ", {{"{A}", entry(ShellExtState::none, std::nullopt, std::nullopt, "Label with blanks")}}},
      // A "p" line never clears a label; a later line overrides an earlier.
      {"l = {A} Old\np = off 1 2 {A}\nl = {A} New\np = reload - - {A}",
       {{"{A}", entry(ShellExtState::reload, std::nullopt, std::nullopt, "New")}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(read_shellext_table(row.text).entries, row.entries) << row.text;
  }
}

TEST(ShellExtTable, RecordsRaiseTheRevisionOnlyWhenTheyChangeSomething) {
  ShellExtTable table;
  // The revision goes to 1 and 2 with the two measurements, to 3 with the first label and to 4
  // with the first change of state.
  record_shellext_measurement(table, "{A}", 5, 6);
  record_shellext_measurement(table, "{A}", 5, 6);  // the same values count as a new measurement
  EXPECT_EQ(table.revision, 2u);
  record_shellext_label(table, "{A}", "  Open  ");
  // Equal to the stored label, which was trimmed on the way in, so nothing changes.
  record_shellext_label(table, "{A}", "Open");
  record_shellext_label(table, "{B}", "   ");  // empty once trimmed: not even an entry
  EXPECT_EQ(table.revision, 3u);
  set_shellext_state(table, "{A}", ShellExtState::off);
  set_shellext_state(table, "{A}", ShellExtState::off);
  EXPECT_EQ(table.revision, 4u);
  EXPECT_EQ(table.entries.size(), 1u);
  // Each record function touches only its own fields, so the measurement and label outlive the
  // change of state.
  EXPECT_EQ(table.entries["{A}"], entry(ShellExtState::off, 5, 6, "Open"));
}

// Gives each test an empty shared table and a config folder of its own. The table is process-wide,
// so it is cleared before and after, and the environment variable keeps the tests away from the
// user's real settings.
class SharedShellExt : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_shell_extensions_for_tests();
    env_.set("XDG_CONFIG_HOME", home_.path().string());
  }
  void TearDown() override { reset_shell_extensions_for_tests(); }
  quorin::testing::TempDir home_;
  quorin::testing::EnvGuard env_;
};

TEST_F(SharedShellExt, LoadsAndSavesOnlyWhenChanged) {
  ASSERT_TRUE(write_app_file(kShellExtFileName, "p = off 1 2 {A}\n"));
  load_shell_extensions();
  EXPECT_FALSE(shell_extensions_dirty());
  ASSERT_TRUE(save_shell_extensions());
  // The file was written without the header, so a rewrite would show up here.
  EXPECT_EQ(read_app_file(kShellExtFileName), "p = off 1 2 {A}\n");  // nothing owed: not rewritten

  change_shell_extensions([](ShellExtTable& table) { set_shellext_state(table, "{A}", ShellExtState::off); });
  EXPECT_FALSE(shell_extensions_dirty());  // the same state again changes nothing
  change_shell_extensions([](ShellExtTable& table) { record_shellext_label(table, "{A}", "Archive"); });
  EXPECT_TRUE(shell_extensions_dirty());
  ASSERT_TRUE(save_shell_extensions());
  EXPECT_FALSE(shell_extensions_dirty());
  EXPECT_EQ(read_app_file(kShellExtFileName), std::string(kShellExtHeader) + "p = off 1 2 {A}\nl = {A} Archive\n");

  // Loading with the file gone must leave an empty table and not the entries held before.
  std::filesystem::remove(home_.path() / "quorin" / kShellExtFileName);
  load_shell_extensions();
  EXPECT_TRUE(read_shell_extensions([](const ShellExtTable& table) { return table.entries.empty(); }));
}

TEST_F(SharedShellExt, AFailedWriteStaysOwedAndIsLogged) {
  change_shell_extensions([](ShellExtTable& table) { record_shellext_measurement(table, "{A}", 1, 2); });
  // Points the config folder at a regular file, so no directory can be made below it and the write
  // fails.
  env_.set("XDG_CONFIG_HOME", home_.write("file", "x").string());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(save_shell_extensions());
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The flag must outlive the failure; if it were cleared, the next save would skip the write and
  // the measurement would be lost.
  EXPECT_TRUE(shell_extensions_dirty());
  EXPECT_NE(err.find("save_shell_extensions: writing shellext.ini failed: "), std::string::npos) << err;

  env_.set("XDG_CONFIG_HOME", home_.path().string());
  // The retry needs no new change: the flag kept from the failed save is enough to make it write.
  ASSERT_TRUE(save_shell_extensions());
  EXPECT_FALSE(shell_extensions_dirty());
  EXPECT_EQ(read_app_file(kShellExtFileName), std::string(kShellExtHeader) + "p = - 1 2 {A}\n");
}

}  // namespace
}  // namespace quorin::store
