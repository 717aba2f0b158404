/*
 * Sends sidebar hits through handle_sidebar_hit and checks that menu entries, row buttons and row
 * clicks reach the right layout command or tab. Layout menu actions take two hits: one opens the
 * menu, a second picks an entry by its position, which the fixture looks up by action. The results
 * are read from the layout names, the window title, the recorded activity and the sidebar's own
 * state. The last test runs many kinds of hit in one table to see where each leaves the keyboard
 * focus.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "layout_fixture.h"
#include "store/layouts/blank_tab_record.h"
#include "store/settings/sidebar_settings.h"
#include "ui/chrome/sidebar/sidebar_focus.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/window/input/sidebar_press.h"
#include "ui/window/saved_layouts/active_layout.h"
#include "ui/window/saved_layouts/layout_commands.h"
#include "ui/window/saved_layouts/window_scene.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;
using H = SidebarHit;

class LayoutHits : public quorin::testing::LayoutWindowTest {
 protected:
  // Gives the position of a section in the sidebar, which is what a hit carries. The optional is
  // read unchecked, so the kind must be present in the sidebar.
  std::size_t section(SidebarSectionKind kind) { return *section_index_of(*ui.sidebar, kind); }
  // What first and second mean depends on the kind: section and row for a row hit, the entry's
  // position for a menu hit.
  bool press(std::uint8_t kind, std::size_t first = 0, std::size_t second = 0) {
    return handle_sidebar_hit(ui, ctx, SidebarHit{.kind = kind, .first = first, .second = second}, fonts);
  }
  // Opens the menu of a Layouts row (or the section's "+" menu) and picks
  // the entry with that action.
  void pick(std::optional<std::size_t> row, LayoutMenuAction action) {
    // With a row the row's own menu opens, without one the section's "+" menu. A failed ASSERT
    // leaves just this helper, and the calling test runs on.
    if (row) {
      ASSERT_TRUE(press(H::RowMenu, section(Layouts), *row));
    } else {
      ASSERT_TRUE(press(H::SectionAction, section(Layouts)));
    }
    ASSERT_TRUE(ui.sidebar->layout_menu);
    const auto& entries = ui.sidebar->layout_menu->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].action == static_cast<std::uint8_t>(action)) {
        // The entries are held by reference inside the open menu, which a pick may close, so the
        // loop must not touch them afterwards.
        press(H::PopupItem, i);
        return;
      }
    }
    FAIL() << "no such entry";
  }
};

TEST_F(LayoutHits, ThePlusMenuSavesTheWindowAndMakesBlankLayouts) {
  // Saving the current window makes the new layout the active one and opens its rename field,
  // filled with the suggested name.
  pick(std::nullopt, LayoutMenuAction::SaveCurrentAs);
  EXPECT_EQ(layout_names(), std::vector<std::string>{"Layout"});
  EXPECT_EQ(window_title(ui), "Layout — quorin");
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_save Layout"});
  ASSERT_TRUE(ui.sidebar->layout_rename);
  EXPECT_EQ(ui.sidebar->layout_rename->field.text, "Layout");

  pick(std::nullopt, LayoutMenuAction::NewBlank);
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"Layout", "Layout 2"}));
  EXPECT_EQ(window_title(ui), "Layout 2 — quorin");
  EXPECT_EQ(shown_locations(), std::vector<std::string>{fs::welcome_location()});
  EXPECT_TRUE(activity().empty()) << "creating records nothing";

  // A click on a row leaves the switch to the application.
  EXPECT_TRUE(press(H::Row, section(Layouts), 0));
  EXPECT_EQ(ui.request_layout_switch, 0U);
}

TEST_F(LayoutHits, DuplicatingGoesAfterItsSourceAndBeforeTheUnnamedSlot) {
  create_layout(ui, "Work", one_pane(at("a")), ctx, fonts);
  create_layout(ui, "Other", one_pane(at("b")), ctx, fonts);
  switch_to_layout(ui, 0, ctx, fonts);
  ASSERT_EQ(layout_names(), (std::vector<std::string>{"Work", "Other", "(scene)"}));
  // The copy of row 0 lands at row 1, ahead of Other, and its rename field opens there.
  pick(0, LayoutMenuAction::Duplicate);
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"Work", "Work 2", "Other", "(scene)"}));
  EXPECT_EQ(ui.sidebar->layout_rename->row, 1U);
  // The duplicate left its rename field open on row 1; it is closed before the deletion shifts the
  // rows.
  ui.sidebar->layout_rename.reset();
  delete_layout(ui, 0, fonts);  // the window keeps its panes, unnamed
  // Work is gone, so index 1 is now Other.
  switch_to_layout(ui, 1, ctx, fonts);
  ASSERT_EQ(layout_names(), (std::vector<std::string>{"Work 2", "Other", "(scene)"}));
  activity();
  // Row 2 is the unnamed slot. It has no name to number, so the copy gets the default "Layout",
  // and it goes before the slot because the slot must stay last.
  pick(2, LayoutMenuAction::Duplicate);
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"Work 2", "Other", "Layout", "(scene)"}));
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_dup Layout"});
}

TEST_F(LayoutHits, RowButtonsLockAndReloadAndTheMenuSavesIntoALayout) {
  create_layout(ui, "Work", one_pane(at("a")), ctx, fonts);
  activity();
  EXPECT_TRUE(press(H::LayoutLock, section(Layouts), 0));
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_lock Work"});
  // The scene now differs from the locked layout, so there is something to save and something to
  // reload.
  replace_window_scene(ui, ctx, one_pane(at("b")));
  pick(0, LayoutMenuAction::SaveInto);
  EXPECT_EQ(ui.toasts.toasts.back().message, "Layout is locked — unlock it first to save into it");
  // The lock stops saving into the layout but not reloading it. The single record below also shows
  // that the refused save left none.
  EXPECT_TRUE(press(H::LayoutReload, section(Layouts), 0));
  EXPECT_EQ(shown_locations(), std::vector<std::string>{at("a")});
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_reload Work"});
}

TEST_F(LayoutHits, AnOpenTabsRowActivatesItsTab) {
  replace_window_scene(ui, ctx, one_pane(at("a")));
  create_layout(ui, "Two", [&] {
    store::WindowSnapshot s = one_pane(at("a"));
    // The snapshot of a one-pane window has a leaf at its root; on a split root this std::get
    // would throw. The added record gives the pane a second tab, on b.
    std::get<store::SnapshotLeaf>(s.root.content).tabs.push_back(store::blank_tab_record(at("b")));
    return s;
  }(), ctx, fonts);
  ui.sidebar->layout_rename.reset();
  store::sidebar_hidden.set(0);  // Open Tabs is hidden by default
  ui.sidebar->focus.open = true;
  ui.sidebar->show_progress = 1;
  // No frame runs in this test, so the Open Tabs rows are built by a direct call. The pane's two
  // tabs give two rows, with row numbers equal to tab indices.
  refresh_open_tabs_rows(*ui.sidebar, ui.pane_root, ui.focused_pane_id, fonts, 800.0F);
  ASSERT_EQ(ui.sidebar->open_tabs.size(), 2U);
  // The return value tells whether the active tab changed: false for tab 0, which is active
  // already, true for tab 1.
  EXPECT_FALSE(press(H::Row, section(OpenTabs), 0)) << "already the active tab";
  EXPECT_TRUE(press(H::Row, section(OpenTabs), 1));
  EXPECT_EQ(focused_pane_ro(ui).active, 1U);
}

// The keyboard focus follows the click: a header for section buttons, the
// row for row buttons, the result for search hits, nothing else for the
// rest.
TEST_F(LayoutHits, TheKeyboardFocusMovesToWhatWasClicked) {
  create_layout(ui, "Work", one_pane(at("a")), ctx, fonts);
  ui.sidebar->layout_rename.reset();
  // One search result makes FilterHit 0 valid and FilterHit 3 out of range.
  ui.sidebar->filter.hit_count = 1;
  const auto layouts = static_cast<std::uint8_t>(Layouts);
  using K = SidebarFocusEntry::Kind;
  // Lies in another section and on row 5, unlike every expected target, so a focus that did not
  // move cannot pass for one that did.
  const SidebarFocusEntry start{.kind = K::Row, .section_kind = static_cast<std::uint8_t>(Tags), .row = 5};
  struct Case {
    std::uint8_t hit;
    std::size_t first, second;
    SidebarFocusEntry expected;
  };
  // Two numbers name the Layouts section here: hits carry its position, l, while focus entries
  // carry its kind, layouts.
  const std::size_t l = section(Layouts);
  const SidebarFocusEntry header{.kind = K::SectionHeader, .section_kind = layouts, .row = 0};
  const SidebarFocusEntry row{.kind = K::Row, .section_kind = layouts, .row = 0};
  // Row 40 and result 3 do not exist, so the focus must stay at start, as it must for hits that
  // belong to no row or header.
  for (const Case& c : {Case{H::SectionTab, l, 0, header}, Case{H::SectionAction, l, 0, header},
                        Case{H::Row, l, 0, row}, Case{H::RowRemove, l, 0, row}, Case{H::RowExpander, l, 0, row},
                        Case{H::TagDot, l, 0, row}, Case{H::RowMenu, l, 0, row}, Case{H::LayoutLock, l, 0, row},
                        Case{H::LayoutReload, l, 0, row}, Case{H::FilterHit, 0, 0, {.kind = K::FilterHit, .row = 0}},
                        Case{H::Row, l, 40, start}, Case{H::FilterHit, 3, 0, start},
                        Case{H::PanelCollapse, 0, 0, start}, Case{H::Empty, 0, 0, start}}) {
    // Set anew for each case, since the case before may have moved it.
    ui.sidebar->focus.focus = start;
    press(c.hit, c.first, c.second);
    // The hit kind is a std::uint8_t, which a stream would print as a character, hence the int.
    EXPECT_EQ(ui.sidebar->focus.focus, c.expected) << int(c.hit) << " " << c.first << " " << c.second;
    // Some hits open a menu or the tag editor; both are closed so that the next press meets a
    // plain sidebar.
    ui.sidebar->layout_menu.reset();
    ui.sidebar->tag_editor.reset();
  }
}

}  // namespace
}  // namespace quorin::ui
