// One damaged entry in a store file costs only itself: a byte that is not
// UTF-8, or a line that does not parse, in the middle one of three entries
// leaves the other two as they load from the undamaged file, and nothing is
// kept aside.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "store/activity/activity_log.h"
#include "store/app_data.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/commands/command_args.h"
#include "store/commands/shared_commands.h"
#include "store/config/config_ini.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/dirstats/dirstats_ini.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/layouts/shared_layouts.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/quickbar/quick_bar.h"
#include "store/quickbar/quick_bar_lines.h"
#include "store/session/session_file.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_reset.h"
#include "store/shellext/shared_shellext.h"
#include "store/snapshot_fixtures.h"
#include "store/tags/shared_tags.h"
#include "store/themes/custom_themes.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::EnvGuard;
using quorin::testing::TempDir;

// What a store holds after its loader ran, one text per entry.
using LoadedEntries = std::vector<std::string>;

// Runs the real loader into the shared store, then formats inside the read callback, so the result
// is copied text. "tag = 2 1 1 Two" becomes "2 1 Two": id, order and name.
LoadedEntries load_tags() {
  load_tag_store();
  return read_tags([](const TagStore& store) {
    LoadedEntries out;
    for (const Tag& tag : store.tags) out.push_back(fmt::format("{} {} {}", tag.id, tag.order, tag.name));
    return out;
  });
}

LoadedEntries load_dir_stats() {
  // Emptied first, so that the list holds only what this read finds.
  reset_dir_stats_cache_for_tests();
  read_dir_stats();
  LoadedEntries out;
  for (const DirStatsRecord& r : dir_stats_records()) {
    out.push_back(fmt::format("{} {} {}", r.stats.path, r.stats.files, r.stats.size));
  }
  return out;
}

LoadedEntries load_folder_views_of_three() {
  load_folder_views();
  LoadedEntries out;
  // Asks for the three known keys and skips those without a view, so the length of the result
  // tells how many loaded. A view stored under some other key would not show up here.
  for (const char* key : {"/one", "/two", "/three"}) {
    if (auto view = lookup_folder_view_by_key(key)) {
      out.push_back(fmt::format("{} {}", key, static_cast<int>(view->view_mode)));
    }
  }
  return out;
}

LoadedEntries load_shellext() {
  load_shell_extensions();
  return read_shell_extensions([](const ShellExtTable& table) {
    LoadedEntries out;
    for (const auto& [id, e] : table.entries) {
      const auto state = static_cast<int>(e.state);
      out.push_back(fmt::format("{} {} {} {}", id, state, e.load_ms.value_or(0), e.label.value_or("")));
    }
    return out;
  });
}

LoadedEntries load_plugins() {
  load_plugin_states();
  return read_plugin_state_table([](const PluginStateTable& table) {
    LoadedEntries out;
    for (const auto& [id, s] : table.states) {
      out.push_back(fmt::format("{} {} {}", id, s.enabled, s.failed_version.value_or("")));
    }
    return out;
  });
}

LoadedEntries load_activity() {
  load_activity_log();
  LoadedEntries out;
  for (const ActivityEntry& e : activity_entries()) {
    // The number of names is part of the text, so a neighbour that picked up a name from a damaged
    // block would no longer compare equal.
    out.push_back(fmt::format("{} {} {}", e.time, e.detail.value_or(""), e.names.size()));
  }
  return out;
}

LoadedEntries load_commands() {
  load_custom_commands();
  return read_custom_commands([](const CustomCommandStore& store) {
    LoadedEntries out;
    for (const CustomCommand& c : store.commands) {
      // Arguments, parent and confirm flag are all in the text, so a value that strays into a
      // neighbouring command changes its entry and fails the comparison.
      out.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}", c.id, c.label, c.exec, join_command_args(c.args),
                                c.parent.value_or(""), c.on, c.confirm));
    }
    return out;
  });
}

LoadedEntries load_layout_library() {
  load_layouts(kPlainCodec);
  return read_layouts([](const LayoutLibrary& library) {
    LoadedEntries out;
    for (const LayoutEntry& e : library.entries) {
      // One entry spans several lines but stays one string. The lock flag is included to catch a
      // "locked" line that lands on the wrong layout.
      out.push_back(fmt::format("{} locked={}\n{}", e.name, e.locked, snapshot_text(e.snapshot)));
    }
    return out;
  });
}

LoadedEntries load_session_windows() {
  LoadedEntries out;
  // Without a readable session the list is empty, which the caller's size check reports. The loop
  // binds to a member of the temporary Session, and that keeps the whole temporary alive until the
  // loop ends.
  for (const SessionWindow& w : read_session(kPlainCodec).value_or(Session{}).windows) {
    out.push_back(fmt::format("{}x{}\n{}", w.geometry.width, w.geometry.height, snapshot_text(w.snapshot)));
  }
  return out;
}

// config.ini as the start-up applies it, from the built-in defaults.
void load_config() {
  // The reset has to come before the file is applied, or items from the previous load would still
  // be in the settings and blur the comparison. If there is no file, the defaults stand.
  reset_all_settings_for_tests();
  if (auto text = read_app_file_by_lines(kConfigFileName)) apply_config_file(parse_config(*text));
}

LoadedEntries load_bookmarks() {
  load_config();
  LoadedEntries out;
  for (const Bookmark& b : copy_bookmark_store().bookmarks) out.push_back(b.path + "|" + b.name);
  return out;
}

LoadedEntries load_quick_bar() {
  load_config();
  LoadedEntries out;
  for (const QuickBarItem& item : quick_bar_settings().items) out.push_back(quick_bar_item_text(item));
  return out;
}

LoadedEntries load_custom_themes() {
  load_config();
  LoadedEntries out;
  for (const CustomTheme& theme : custom_theme_library()) out.push_back(theme.name);
  return out;
}

// One store's file in parts. load_text joins head, first, middle and last in that order, so each
// part must bring its own line feeds. Several cases may name the same file and differ in the
// loader that looks at it.
struct StoreCase {
  std::string_view file;
  std::string head;  // what comes before the entries
  std::string first;
  std::string middle;
  std::string last;
  std::vector<std::string> damaged_middles;  // each in place of `middle`
  LoadedEntries (*load)();
};

// Takes the fingerprint at the moment of the call, as 16 zero-padded hex digits. store_cases()
// runs in the test body, after the constructor has reset the settings, so the number belongs to
// the defaults in force when this case loads.
std::string dirstats_head() { return fmt::format("v = 1 {:016x}\n", visibility_fingerprint()); }

// The name and the folder sit on different lines, so a case can damage either the line that opens
// the block or one inside it. A "locked" line is added by the caller.
std::string layout(std::string_view name, std::string_view folder) {
  return fmt::format("layout {}\nfocused 0\nL 0 1\nT list name asc mixed {}\n", name, folder);
}

// The size is text, not two numbers, so that a case can put a bad byte inside it, as in "9\xFF0
// 700". Undamaged, "900 700" comes back from load_session_windows as "900x700".
std::string window(std::string_view size, std::string_view folder) {
  return fmt::format("window 10 20 {} 0\nfocused 0\nL 0 1\nT list name asc mixed {}\n", size, folder);
}

// Each case damages its middle entry in two ways: with a byte that is not UTF-8, and with clean
// text that does not parse. In shellext.ini the bad byte is a lone \xE4 where the good label has
// the pair \xC3\xA4. Literals such as "\xFF" "ame" are split because a hex escape takes in every
// hex digit that follows, and the "a" would become part of it.
std::vector<StoreCase> store_cases() {
  return {
      {"tags.ini", "", "tag = 1 0 0 One\n", "tag = 2 1 1 Two\n", "tag = 3 2 2 Three\n",
       {"tag = 2 1 1 Tw\xFFo\n", "tag = 2 x 1 Two\n"}, &load_tags},
      {"dirstats.ini", dirstats_head(), "d = - 100 1 2 3 /one\n", "d = - 100 1 2 3 /two\n", "d = - 100 1 2 3 /three\n",
       {"d = - 100 1 2 3 /tw\xFFo\n", "d = - x 1 2 3 /two\n"}, &load_dir_stats},
      {"folder-views.ini", "", "v = 12 m:icons /one\n", "v = 12 m:gallery /two\n", "v = 12 m:columns /three\n",
       {"v = 12 m:gallery /tw\xFFo\n", "v = 12 zz:1 /two\n"}, &load_folder_views_of_three},
      {"shellext.ini", "", "p = resident 1 2 {One}\n", "p = reload 3 4 {Two}\nl = {Two} Zw\xC3\xA4i\n",
       "p = off 5 6 {Three}\n", {"p = reload 3 4 {Two}\nl = {Two} Zw\xE4i\n", "p = reload 3\n"}, &load_shellext},
      {"plugins.ini", "", "p = 0 - one\n", "p = 0 1.2 two\n", "p = 1 3.4 three\n",
       {"p = 0 1.\xFF two\n", "p = 2 - two\n"}, &load_plugins},
      {"activity.ini", "schema = 1\n", "\n[a]\nt = 1\nk = copy\ns = One\ni = /a\n",
       "\n[a]\nt = 2\nk = copy\ns = Two\ni = /b\n", "\n[a]\nt = 3\nk = copy\ns = Three\n",
       {"\n[a]\nt = 2\nk = copy\ns = Tw\xFFo\ni = /b\n", "\n[a]\nt = 2\nk = nonsense\ns = Two\n"}, &load_activity},
      // The first command has neither arguments nor a group: a block whose
      // header is lost must not lend it its own.
      {"commands.ini", "", "[cmd.c1]\nlabel = One\nexec = echo\non = file\n",
       "[cmd.c2]\nlabel = Two\nexec = rm\nargs = -rf %1\nparent = g1\non = dir\nconfirm = 1\n",
       "[group.g1]\nlabel = Group\n[cmd.c3]\nlabel = Three\nparent = g1\non = file\n",
       {"[cmd.c\xFF" "2]\nlabel = Two\nexec = rm\nargs = -rf %1\nparent = g1\non = dir\nconfirm = 1\n",
        "[cmd.c2]\nlabel = Two\nexec = rm\nargs = -rf %1\nparent = g1\non = dir\nconfirm = 1\xFF\n",
        "[cmd.c2]\nlabel = Two\nexec = rm\nargs = -rf %1\nparent = g1\non = nowhere\nconfirm = 1\n"},
       &load_commands},
      // The middle layout is locked: a block whose name is lost must not
      // lock the one before it.
      {"layouts.ini", "schema 1\n", layout("One", "/one"), layout("Two", "/two") + "locked\n",
       layout("Three", "/three"),
       {layout("Tw\xFFo", "/two") + "locked\n", layout("Two", "/tw\xFFo") + "locked\n",
        "layout Two\nfocused 0\nS X 0.5\nL 0 1\nT list name asc mixed /two\nlocked\n"},
       &load_layout_library},
      {"session.ini", "schema 2\n", window("800 600", "/one"), window("900 700", "/two"),
       window("1000 800", "/three"),
       {window("9\xFF" "0 700", "/two"), window("900 700", "/tw\xFFo"),
        "window 10 20 900 700 0\nfocused 0\nL x 1\nT list name asc mixed /two\n"},
       &load_session_windows},
      {"config.ini", "", "bookmark = /one\n", "bookmark = /two\n", "bookmark = /three\n",
       {"bookmark = /tw\xFFo\n", "bookmark = \n"}, &load_bookmarks},
      {"config.ini", "", "quickbar_item = action:CopyFiles\n", "quickbar_item = action:Rename\n",
       "quickbar_item = sep\n",
       {"quickbar_item = action:Ren\xFF" "ame\n", "quickbar_item = action:Nope\n"}, &load_quick_bar},
      {"config.ini", "", "custom_theme.0.name = Paper\n", "custom_theme.1.name = Dusk\n",
       "custom_theme.2.name = Night\n",
       {"custom_theme.1.name = D\xFFusk\n", "custom_theme.1.name\n"}, &load_custom_themes},
  };
}

// Gives the test a temporary home and clean stores. The stores are process-wide, so whatever a
// load leaves behind would otherwise reach the tests that run after it.
class StoreBadLinesTest : public ::testing::Test {
 protected:
  // Both variables point into the temporary folder before a loader runs, so the loaders find what
  // load_text writes and not the files of the user running the tests.
  StoreBadLinesTest() {
    env_.set("HOME", home_.path().string());
    env_.set("XDG_CONFIG_HOME", (home_.path() / "cfg").string());
    reset_every_store();
  }
  // A destructor's body runs before its members are destroyed, so the stores are reset while home_
  // and env_ still exist.
  ~StoreBadLinesTest() override { reset_every_store(); }

  // A new entry in store_cases() whose loader fills a shared store needs its reset here. The
  // session has none because read_session returns its result instead of keeping it, and the three
  // config.ini cases rely on the settings reset.
  static void reset_every_store() {
    reset_all_settings_for_tests();
    reset_tag_store_for_tests();
    reset_dir_stats_cache_for_tests();
    reset_folder_views_for_tests();
    reset_shell_extensions_for_tests();
    reset_plugin_states_for_tests();
    reset_activity_log_for_tests();
    reset_custom_commands_for_tests();
    reset_layouts_for_tests();
  }

  // Must stay the folder the loaders use under XDG_CONFIG_HOME, and the one load_text writes to.
  stdfs::path data() const { return home_.path() / "cfg" / "quorin"; }

  // Removes the whole data folder first, so a file or a copy kept aside by an earlier load cannot
  // affect the checks on this one. The stores in memory are not reset here: the dirstats and
  // config loaders do that themselves, and the others have to replace what they held.
  LoadedEntries load_text(const StoreCase& c, const std::string& middle) {
    stdfs::remove_all(data());
    home_.write("cfg/quorin/" + std::string(c.file), c.head + c.first + middle + c.last);
    return c.load();
  }

  TempDir home_;
  EnvGuard env_;
};

TEST_F(StoreBadLinesTest, ADamagedEntryCostsOnlyItselfInEveryStore) {
  for (const StoreCase& c : store_cases()) {
    const LoadedEntries whole = load_text(c, c.middle);
    const LoadedEntries others = load_text(c, "");  // what the first and last entries load as
    // With fewer than two entries here, the loop over `others` below would prove little or
    // nothing.
    ASSERT_GE(others.size(), 2u) << c.file;
    ASSERT_NE(whole, others) << c.file;  // the middle entry loads when whole
    for (const std::string& damaged : c.damaged_middles) {
      SCOPED_TRACE(fmt::format("{}: {}", c.file, damaged));
      const LoadedEntries loaded = load_text(c, damaged);
      // A count of exactly one catches a neighbour that was lost, altered or loaded twice.
      for (const std::string& entry : others) EXPECT_EQ(std::ranges::count(loaded, entry), 1) << entry;
      // The damaged entry may still load in part, for example an extension whose label line is bad
      // but whose "p" line is good. Three entries are therefore accepted, but not more than the
      // whole file gives.
      EXPECT_LE(loaded.size(), whole.size());
      // The store must stay where it is, with no ".unreadable" copy, since losing one entry is no
      // reason to set the file aside.
      EXPECT_TRUE(stdfs::exists(data() / c.file));
      EXPECT_FALSE(stdfs::exists(data() / (std::string(c.file) + ".unreadable")));
    }
  }
}

}  // namespace
}  // namespace quorin::store
