// The shell extensions page on a window: what this build shows, the state
// labels and detail lines of given entries, and the mode list.
#include "ui/overlays/palette/pages/shell_extensions/shell_extensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "store/settings/settings_reset.h"
#include "store/shellext/shared_shellext.h"
#include "ui/overlays/menus/system_menu_cache.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/palette_services/window_relayout.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using store::ShellExtState;

// Drives the shell extensions page on a hosted window by handing clicks straight to the palette's
// click handler, then checks the page's rows and texts and the shared extension store. The plain
// open lists no entry in this build, so most tests pass their own entries to open_found. Load
// times and modes belong to the store and are found by an entry's identity, while names and paths
// come from the entry passed in. Settings and store outlive a window, so the fixture resets both
// before and after a test. A text or language changed from outside reaches an open page by a
// rebuild or a relayout.
ShellExtFound addon(std::string identity, std::string name) {
  // Built before the return moves from name. "Zip" gives "/opt/Zip.so", the path the detail lines
  // start with.
  std::string path = "/opt/" + name + ".so";
  return {std::move(identity), std::move(name), std::move(path), true};
}

// Writes through change_shell_extensions, so the measurement lands in the same shared table that
// stored() reads.
void measure(const std::string& identity, std::uint32_t ms) {
  store::change_shell_extensions(
      [&](store::ShellExtTable& t) { store::record_shellext_measurement(t, identity, ms, 2048); });
}

class ShellExtActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  // The resets come first, so window and palette do not start from the modes and settings of an
  // earlier test.
  ShellExtActionsTest() {
    store::reset_all_settings_for_tests();
    store::reset_shell_extensions_for_tests();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
  }
  ~ShellExtActionsTest() override {
    store::reset_shell_extensions_for_tests();
    store::reset_all_settings_for_tests();
  }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  // Dereferences without a check, so it is for an open page. After Back a test has to ask
  // palette().page itself.
  ShellExtensionsPage& page() { return *palette().page<ShellExtensionsPage>(); }
  // The element is named directly and no hit test runs, so the pointer position can stay at 0, 0.
  void click(SettingsElement e) {
    PaletteClick c{e, false, 0, 0, 1000, 800, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  std::vector<ShellExtRowKind> kinds() {
    std::vector<ShellExtRowKind> out;
    for (const SubpageRow& row : page().list.rows) out.push_back(static_cast<ShellExtRowKind>(row.kind));
    return out;
  }
  // Group titles and notes are rows too, so an entry's row differs from its index in the entries:
  // in the two-group list below, the first entry is row 1. Without an entry the result is 0 and no
  // failure is raised, so list one before calling this.
  std::size_t first_entry_row() {
    for (std::size_t r = 0; r < page().list.rows.size(); ++r) {
      if (page().list.rows[r].kind == static_cast<std::uint8_t>(ShellExtRowKind::entry)) return r;
    }
    return 0;
  }
  // An identity the table does not hold reads as none, the same answer as for a record whose mode
  // is none.
  ShellExtState stored(const std::string& identity) {
    return store::read_shell_extensions([&](const store::ShellExtTable& t) {
      const auto it = t.entries.find(identity);
      return it == t.entries.end() ? ShellExtState::none : it->second.state;
    });
  }

  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(ShellExtActionsTest, ThisBuildFindsNothingWhateverTheFilterAndRescan) {
  pages::ShellExtensions::open(page_services);
  EXPECT_EQ(kinds(), std::vector<ShellExtRowKind>{ShellExtRowKind::empty});
  EXPECT_EQ(page().empty.text, "No third-party shell entries found.");
  palette().filter_field.text = "zip";
  click(element(EK::ShellExtRescan));
  // With no entries at all the row stays "empty" and does not turn into "no_match", although a
  // filter is set.
  EXPECT_EQ(kinds(), std::vector<ShellExtRowKind>{ShellExtRowKind::empty});
  click(element(EK::ShellExtBack));
  EXPECT_FALSE(palette().page<ShellExtensionsPage>());
}

TEST_F(ShellExtActionsTest, StateLabelsFollowTheMeasurements) {
  struct Case {
    std::optional<std::uint32_t> ms;
    ShellExtState state;
    std::string label;
    std::string detail;
  };
  // In automatic mode the limit lies between 50 and 51 ms: 50 still reads "Keep loaded", 51
  // reloads and is called a bit slow. Without a measurement it keeps loaded. A chosen mode wins
  // over the time, so 90 ms with resident gets neither the reload label nor the slow note.
  const std::vector<Case> cases = {
      {51, ShellExtState::none, "Auto (Reload each time)", "/opt/Zip.so · 51 ms · 2.0 MB · a bit slow"},
      {50, ShellExtState::none, "Auto (Keep loaded)", "/opt/Zip.so · 50 ms · 2.0 MB"},
      {std::nullopt, ShellExtState::none, "Auto (Keep loaded)", "/opt/Zip.so · not measured yet"},
      {90, ShellExtState::resident, "Keep loaded", "/opt/Zip.so · 90 ms · 2.0 MB"},
      {10, ShellExtState::off, "Never load", "/opt/Zip.so · 10 ms · 2.0 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    store::ShellExtEntry record;
    record.load_ms = c.ms;
    // Time and memory are set together, as an unmeasured record has neither. 2048 KB is shown as
    // 2.0 MB.
    if (c.ms) record.memory_kb = 2048;
    record.state = c.state;
    const ShellExtFound found = addon("zip", "Zip");
    EXPECT_EQ(shell_ext_state_text(found, record), c.label);
    EXPECT_EQ(shell_ext_detail_text(found, record), c.detail);
  }
  EXPECT_EQ(shell_ext_state_text({"x", "Share", "", false}, {}), "nothing to load");
}

TEST_F(ShellExtActionsTest, GroupsAndFilterOverGivenEntries) {
  pages::ShellExtensions::open_found(page_services, {addon("zip", "Zip"), {"share", "Share", "", false}});
  EXPECT_EQ(kinds(), (std::vector<ShellExtRowKind>{ShellExtRowKind::group_title, ShellExtRowKind::entry, ShellExtRowKind::group_note, ShellExtRowKind::group_title,
                                        ShellExtRowKind::entry, ShellExtRowKind::group_note}));
  palette().filter_field.text = "qqq";
  // Assigning the filter's text does not touch the rows, so the rebuild is called by hand, at the
  // width the page already has.
  rebuild_shell_ext_page(page(), fonts, palette().filter_field.text, page().width);
  EXPECT_EQ(kinds(), std::vector<ShellExtRowKind>{ShellExtRowKind::no_match});
}

TEST_F(ShellExtActionsTest, ChoosingAModeStoresItAndEmptiesTheMenuCache) {
  measure("zip", 51);
  pages::ShellExtensions::open_found(page_services, {addon("zip", "Zip")});
  const std::size_t row = first_entry_row();
  struct Step {
    // Positions in the mode list equal the values of ShellExtState, which is why the highlight can
    // be compared with the stored state below.
    std::size_t position;
    ShellExtState stored;
    bool dirty;  // the store owes its file afterwards
  };
  // The mode an entry already has keeps the store clean.
  for (const Step step : {Step{0, ShellExtState::none, false}, Step{2, ShellExtState::reload, true}}) {
    SCOPED_TRACE(step.position);
    // Cleared in both rounds, so a set flag afterwards comes from this round's choice.
    store::shared_shell_extensions().dirty_flag() = false;
    // Filled again in both rounds. Otherwise the second round would find the cache empty from the
    // first one. Choosing the mode an entry already has empties it too.
    remember_system_menu_items(store::MenuKind::files, {});
    click(element(EK::ShellExtMode, row));
    ASSERT_TRUE(page().menu);
    EXPECT_EQ(page().menu->highlighted, static_cast<std::size_t>(stored("zip")));
    click(element(EK::ShellExtModeItem, step.position));
    EXPECT_FALSE(page().menu);
    EXPECT_EQ(stored("zip"), step.stored);
    EXPECT_EQ(store::shell_extensions_dirty(), step.dirty);
    EXPECT_FALSE(remembered_system_menu_items(store::MenuKind::files));
  }
  // The open page shows the new mode without being opened again.
  EXPECT_EQ(page().entries[0].state.text, "Reload each time");
}

TEST_F(ShellExtActionsTest, ArrowsWrapOverTheFourModes) {
  pages::ShellExtensions::open_found(page_services, {addon("zip", "Zip")});
  EXPECT_FALSE(pages::ShellExtensions::move_highlight(page_services, 1));
  click(element(EK::ShellExtMode, first_entry_row()));
  // The highlight starts at 0 for an entry without a chosen mode, so one step up wraps to 3 and
  // one step down returns to 0.
  EXPECT_TRUE(pages::ShellExtensions::move_highlight(page_services, -1));
  EXPECT_EQ(page().menu->highlighted, 3U);
  EXPECT_TRUE(pages::ShellExtensions::move_highlight(page_services, 1));
  EXPECT_EQ(page().menu->highlighted, 0U);
  // Pressing the mode control again while its list is open closes the list.
  click(element(EK::ShellExtMode, first_entry_row()));
  EXPECT_FALSE(page().menu);
}

// A new language reaches the open page: its texts are shaped again and an
// open mode list stays open on its row.
TEST_F(ShellExtActionsTest, ANewLanguageReshapesThePageAndKeepsTheModeList) {
  pages::ShellExtensions::open_found(page_services, {addon("zip", "Zip")});
  click(element(EK::ShellExtMode, first_entry_row()));
  const i18n::Language previous = i18n::current_language();
  i18n::set_language(i18n::Language{i18n::LanguageKind::De, 0});
  relayout_panels(ui, fonts, ctx);
  EXPECT_EQ(page().title.text, "Shell-Erweiterungen");
  EXPECT_EQ(page().rescan.text, "Neu scannen");
  EXPECT_TRUE(page().menu);
  // The language is shared by the whole process. The checks above are EXPECTs, which do not end
  // the test, so this line runs even when one of them fails.
  i18n::set_language(previous);
}

TEST(ShellExtCards, AnEntryKeepsItsGroup) {
  EXPECT_EQ(shell_extension_row_group({.kind = 1, .group = 4}), 4);
  // The group is set here as well, but a row of kind 0 does not report it.
  EXPECT_EQ(shell_extension_row_group({.kind = 0, .group = 4}), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
