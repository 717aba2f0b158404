/*
 * Checks that putting a settings page back to its defaults is logged, announced and can be undone
 * once. A reset takes a snapshot first, applies the defaults and then commits the snapshot, which
 * adds an activity entry, queues a notice and parks the old values in one slot. Undo needs both
 * the entry id and the page key to match what is parked. A table of pages supplies the steps for
 * each kind, so the same checks run over all of them; settings, log and slot are shared state,
 * which is why tests reset between rounds.
 */
#include "ops/jobs/settings_reset_record.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "ops/ops_fixture.h"
#include "store/app_data.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "store/menus/menu_customization.h"
#include "store/page_reset/settings_reset_slot.h"
#include "store/settings/columns_book.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

using store::SettingsPageKind;
using store::VimScope;

class SettingsResetRecord : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    // The settings are global to the process, so they are reset before each test as well as after
    // it: a test must not start from values another one left.
    reset_settings();
    take_activity_notices();
  }
  void TearDown() override {
    reset_settings();
    // Notices queued by a test would otherwise still be there for the next test that counts them.
    take_activity_notices();
    OpsTest::TearDown();
  }
  static void reset_settings() {
    store::reset_all_settings_for_tests();
    store::reset_key_map();
    // Each Vim scope has its own table and is reset on its own; resetting the key map does not
    // stand in for it.
    for (VimScope s : {VimScope::FileView, VimScope::Sidebar, VimScope::Palette}) store::reset_vim_scope(s);
  }
};

const std::uint8_t kNewTab = static_cast<std::uint8_t>(store::Action::NewTab);

// The files menu reordered, one item switched off and one given a key.
store::MenuCustomization customised_menus() {
  store::MenuCustomization menus;
  // The menus are stored by kind, so the enum value is the index. The others stay untouched.
  store::CustomizedMenu& files = menus.menus[static_cast<std::size_t>(store::MenuKind::files)];
  files.order = {"rename", "copy"};
  files.hidden = {"delete"};
  files.accels = {{"copy", U'c'}};
  return menus;
}

// The folders set with the Size column hidden.
store::ColumnSet folders_without_size() {
  store::ColumnSet set = store::default_column_set(false);
  // The hidden columns are a set of bits, so the kind is turned into its bit first. The lookup
  // gives an optional, dereferenced here because Size is a known column.
  store::set_hidden_columns(set, *store::column_kind_bit(static_cast<std::uint8_t>(store::ColumnKind::Size)));
  return set;
}

// One resettable page: how a test moves it off its defaults, how the page
// puts the defaults back, and whether the moved value is in place.
struct Page {
  SettingsPageKind kind;
  // Only the VimKeys page depends on it. The other pages pass FileView as a filler.
  VimScope scope;
  // The text the log entry carries as its detail, and the one Undo has to be given back along with
  // the entry id.
  std::string key;
  std::function<void()> customise;
  std::function<void()> to_defaults;
  // Compares with the exact values customise sets, so it tells a true restore from a page that is
  // merely no longer at its defaults.
  std::function<bool()> customised;
};

// Tests pick pages by position: 0 is the Vim keys, 2 the look and 3 the view levels. Inserting a
// page before these changes what those tests cover.
std::vector<Page> pages() {
  return {
      {SettingsPageKind::VimKeys, VimScope::Sidebar, "vimkey_side",
       [] { ASSERT_TRUE(store::set_vim_key(VimScope::Sidebar, 0, 'n', store::kNoVimKey)); },
       [] { store::reset_vim_scope(VimScope::Sidebar); },
       [] { return store::scope_vim_key(VimScope::Sidebar, 0) == store::VimKeyPair{'n', store::kNoVimKey}; }},
      {SettingsPageKind::KeyMap, VimScope::FileView, "keys", [] { ASSERT_TRUE(store::unbind_key_binding(kNewTab)); },
       [] { store::reset_key_map(); }, [] { return !store::key_binding(kNewTab).bound(); }},
      {SettingsPageKind::Look, VimScope::FileView, "look",
       [] {
         // The look page is moved in three settings at once, so an undo that restores only some of
         // them fails the check.
         store::font_size.set(18.0f);
         store::set_font_family("DejaVu Sans");
         store::tab_outline_width.set(3);
       },
       [] {
         store::font_size.set(14.0f);
         store::set_font_family("");
         store::tab_outline_width.set(1);
       },
       [] {
         return store::font_size() == 18.0f && store::font_family() == "DejaVu Sans" &&
                store::tab_outline_width() == 3;
       }},
      {SettingsPageKind::ViewLevels, VimScope::FileView, "levels",
       [] { ASSERT_TRUE(store::set_view_levels(store::ViewLevelKind::Gallery, {80, 100, 200})); },
       [] { store::reset_view_levels(); },
       [] { return store::view_levels(store::ViewLevelKind::Gallery) == std::vector<std::uint16_t>{80, 100, 200}; }},
      {SettingsPageKind::MenuOrder, VimScope::FileView, "menu",
       [] { ASSERT_TRUE(store::set_menu_customization(customised_menus())); },
       [] { store::set_menu_customization({}); },
       [] { return store::menu_customization() == customised_menus(); }},
      {SettingsPageKind::Columns, VimScope::FileView, "cols",
       [] { ASSERT_TRUE(store::book_set_entry(*store::columns_book_write(), store::kFolderColumns, folders_without_size())); },
       [] {
         // One handle covers both entries. The page owns the folder columns and the This PC
         // columns, so its defaults mean both, though customise moves only the first.
         auto book = store::columns_book_write();
         store::book_set_entry(*book, store::kFolderColumns, store::default_column_set(false));
         store::book_set_entry(*book, store::kThisPcColumns, store::default_column_set(true));
       },
       [] { return store::columns_book_read()->entries[store::kFolderColumns] == folders_without_size(); }},
  };
}

// Runs a page's reset the way the settings page does.
bool reset_page(const Page& page) {
  // Has to come before to_defaults: a snapshot taken afterwards would hold the defaults, and there
  // would be nothing to put back.
  store::SettingsSnapshot before = store::take_settings_snapshot(page.kind, page.scope);
  page.to_defaults();
  return commit_settings_reset(std::move(before));
}

TEST_F(SettingsResetRecord, AResetIsRecordedParkedAndItsUndoPutsThePageBack) {
  for (const Page& page : pages()) {
    SCOPED_TRACE(page.key);
    page.customise();
    // Guards the test itself: without a real change the reset would record nothing and the later
    // checks would mislead.
    ASSERT_TRUE(page.customised());

    ASSERT_TRUE(reset_page(page));
    EXPECT_FALSE(page.customised());
    const std::vector<store::ActivityEntry> log = store::activity_entries();
    ASSERT_FALSE(log.empty());
    // The log is newest first, so front is this page's entry even though those of earlier pages
    // are still there.
    const store::ActivityEntry& entry = log.front();
    EXPECT_EQ(entry.kind, store::ActivityKind::cfg_reset);
    EXPECT_EQ(entry.detail, page.key);
    EXPECT_EQ(entry.succeeded, 1u);
    const std::vector<ActivityNotice> notices = take_activity_notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].entry, entry.id);
    EXPECT_TRUE(store::settings_reset_undo_offered(entry.id, page.key));

    // Read after the reset, so the rise checked below can come only from the undo.
    const std::uint64_t generation = store::settings_generation();
    ASSERT_TRUE(store::undo_settings_reset(entry.id, page.key));
    EXPECT_TRUE(page.customised());
    EXPECT_GT(store::settings_generation(), generation);  // config.ini is written again
    // Looked up again in the store, because entry points into a copy of the log made before the
    // undo.
    EXPECT_TRUE(store::activity_entry(entry.id)->undone);
    // The slot is empty now: a second press does nothing.
    EXPECT_FALSE(store::settings_reset_undo_offered(entry.id, page.key));
    EXPECT_FALSE(store::undo_settings_reset(entry.id, page.key));
    // The undo has just put the customised values back, so they are cleared before the next page
    // starts.
    reset_settings();
  }
}

TEST_F(SettingsResetRecord, AResetThatChangesNothingRecordsNothingAndKeepsTheSlot) {
  const Page look = pages()[2];
  look.customise();
  ASSERT_TRUE(reset_page(look));
  // The id of the one real reset; everything that follows must leave its slot alone.
  const std::uint64_t parked = store::activity_entries().front().id;
  take_activity_notices();

  // Every page at its defaults, and a view levels reset that only moves the
  // HD sizes, which that page does not own.
  for (const Page& page : pages()) EXPECT_FALSE(reset_page(page)) << page.key;
  store::SettingsSnapshot levels = store::take_settings_snapshot(SettingsPageKind::ViewLevels);
  // Changes a neighbouring setting between snapshot and commit. The commit compares only what the
  // page owns, finds no difference and reports false.
  ASSERT_TRUE(store::set_icon_hd_levels({64}));
  EXPECT_FALSE(commit_settings_reset(std::move(levels)));
  // The direct call is told that nothing changed, and that wins over the request to park: no entry
  // is made and the slot is kept.
  EXPECT_FALSE(record_settings_reset(store::take_settings_snapshot(SettingsPageKind::KeyMap), false, true));

  EXPECT_EQ(store::activity_entries().size(), 1u);
  EXPECT_TRUE(take_activity_notices().empty());
  EXPECT_TRUE(store::settings_reset_undo_offered(parked, "look"));
}

TEST_F(SettingsResetRecord, ASecondResetTakesTheSlotAndTheFirstOffersNoUndo) {
  struct Case {
    std::size_t first;
    std::size_t second;
  };
  // The same page twice (only the entry tells them apart), and two pages.
  for (const Case c : {Case{2, 2}, Case{0, 3}}) {
    const std::vector<Page> all = pages();
    const Page& first = all[c.first];
    const Page& second = all[c.second];
    SCOPED_TRACE(first.key + " then " + second.key);
    first.customise();
    ASSERT_TRUE(reset_page(first));
    const std::uint64_t first_entry = store::activity_entries().front().id;
    // The first reset put the defaults back, so the page has to be moved again. When both cases
    // are the same page, the second reset would otherwise change nothing and record nothing.
    first.customise();
    second.customise();
    ASSERT_TRUE(reset_page(second));
    const std::uint64_t second_entry = store::activity_entries().front().id;

    EXPECT_FALSE(store::settings_reset_undo_offered(first_entry, first.key));
    EXPECT_FALSE(store::undo_settings_reset(first_entry, first.key));
    // A refused undo must not mark the entry as undone.
    EXPECT_FALSE(store::activity_entry(first_entry)->undone);
    // The slot holds one reset only. In the case of the look page twice both keys are "look", so
    // nothing but the entry id separates the old reset from the new one.
    EXPECT_TRUE(store::settings_reset_undo_offered(second_entry, second.key));
    ASSERT_TRUE(store::undo_settings_reset(second_entry, second.key));
    EXPECT_TRUE(second.customised());
    reset_settings();
  }
}

TEST_F(SettingsResetRecord, AResetNotParkedOrNotLoggedLeavesNoUndoBehind) {
  const Page look = pages()[2];
  look.customise();
  ASSERT_TRUE(reset_page(look));
  const std::uint64_t parked = store::activity_entries().front().id;

  // A page that records its reset without parking it.
  look.customise();
  store::SettingsSnapshot kept = store::take_settings_snapshot(SettingsPageKind::Look);
  look.to_defaults();
  // Passes true for changed and false for parking, so an entry is written but its old values are
  // not kept.
  ASSERT_TRUE(record_settings_reset(std::move(kept), true, false));
  const std::uint64_t unparked = store::activity_entries().front().id;
  // The newer reset also empties the slot. Undoing the older one now would put back values from
  // before a later change.
  EXPECT_FALSE(store::settings_reset_undo_offered(parked, "look"));
  EXPECT_FALSE(store::settings_reset_undo_offered(unparked, "look"));

  // With the history off there is no entry for the Undo to belong to.
  store::set_activity_retain(0);
  look.customise();
  // Still true with the log off: the reset itself counts, only the entry is missing.
  EXPECT_TRUE(reset_page(look));
  const std::vector<ActivityNotice> notices = take_activity_notices();
  ASSERT_FALSE(notices.empty());
  // Notices from the earlier resets are still queued, so the last one is checked. It carries no
  // entry id and so has nothing an Undo could refer to.
  EXPECT_FALSE(notices.back().entry);
}

TEST_F(SettingsResetRecord, AnEntryReadFromAnEarlierRunOffersNoUndo) {
  quorin::testing::TempDir home;
  quorin::testing::EnvGuard env;
  // Points the app's files at the temporary folder, so the log written and loaded here is not the
  // user's own.
  env.set("XDG_CONFIG_HOME", home.path().string());
  ASSERT_TRUE(store::write_app_file("activity.ini", "schema = 1\n\n[a]\nt = 5\nk = cfg_reset\nn = 1\nf = 0\ns = look\n"));
  store::load_activity_log();
  // A copy, since the log gets a new entry further down. at(0) throws if the file was not read,
  // instead of going on with a missing entry.
  const store::ActivityEntry earlier = store::activity_entries().at(0);
  ASSERT_EQ(earlier.kind, store::ActivityKind::cfg_reset);
  EXPECT_FALSE(store::settings_reset_undo_offered(earlier.id, "look"));

  // Not even after this run parks a reset of the same page.
  const Page look = pages()[2];
  look.customise();
  ASSERT_TRUE(reset_page(look));
  const std::uint64_t fresh = store::activity_entries().front().id;
  // Ids of loaded entries must not be handed out again, or the old entry would match the slot
  // filled by the new reset.
  EXPECT_NE(fresh, earlier.id);
  EXPECT_FALSE(store::settings_reset_undo_offered(earlier.id, "look"));
  EXPECT_FALSE(store::undo_settings_reset(earlier.id, "look"));
  // Still at the defaults, which shows that the refused undo changed nothing.
  EXPECT_FALSE(look.customised());
  EXPECT_TRUE(store::settings_reset_undo_offered(fresh, "look"));
}

}  // namespace
}  // namespace quorin::ops
