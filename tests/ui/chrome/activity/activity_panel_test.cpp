/*
 * Runs the activity panel in a test window: hovering, tabs, search, and the buttons for undo,
 * settings and going to a folder. Tests record entries in the activity log, call prepare() to
 * bring the panel's rows and labels up to date, take a rectangle from layout() and press inside
 * it. Effects are then read from the window state, the log, the undo stack, the palette or the
 * panes. Log and undo stack are shared between tests, so the fixture resets them before and after
 * each one. A change to the log or the search shows in the rows only after the next prepare().
 */
#include <gtest/gtest.h>

#include <future>

#include "ops/undo/undo_stack.h"
#include "store/activity/activity_log.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/activity/activity_panel_paint.h"
#include "ui/window/input/activity_panel_press.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using store::ActivityKind;

constexpr float kW = 1000.0F;
constexpr float kH = 700.0F;
const ActivityWindow kWindow{kW, kH, 30.0F};

// Adds an entry stamped with the present time, so that it falls under the "Today" header, and
// gives back its id. Entries are listed newest first, which means the last one recorded comes
// right after the header.
std::uint64_t record(ActivityKind kind, std::vector<std::string> names) {
  store::ActivityEntry e;
  e.kind = kind;
  e.time = std::time(nullptr);
  // Counted before `names` is moved from on the next line; afterwards its size could no longer be
  // relied on.
  e.succeeded = names.size();
  e.names = std::move(names);
  return *store::add_activity_entry(std::move(e));
}

class ActivityPanelTest : public quorin::testing::UiWindowTest {
 protected:
  ActivityPanelTest() {
    open_window(dir.path().string(), kW);
    store::reset_activity_log_for_tests();
    ops::reset_undo_stack_for_tests();
    // The panel is opened by setting the flag alone; its rows and labels are there only after a
    // prepare().
    ui.activity_panel_open = true;
  }
  ~ActivityPanelTest() override {
    store::reset_activity_log_for_tests();
    ops::reset_undo_stack_for_tests();
  }

  // Stands in for the panel's share of a frame. It has to run before a test reads the rows, the
  // labels or the search field, and again after each change that should show in them.
  void prepare() {
    const ActivityTooltip tooltip{.tooltip = ui.top_layer.tooltip, .pointer_x = static_cast<float>(ui.pointer_x)};
    prepare_activity_panel(ui.activity, ui.activity_panel_open, tooltip, fonts, kW, kH, 0.0F);
  }
  // Worked out afresh at each call from the panel's present state. A rectangle kept from before a
  // change may no longer fit what the panel shows.
  ActivityLayout layout() const { return activity_panel_layout(ui.activity, true, kW, kH, activity_metrics()); }
  // The middle of list row `i`, clear of its buttons.
  std::pair<float, float> row_point(std::size_t i) const {
    const Rect r = activity_row_rect(ui.activity, layout(), i);
    return {r.x + 40, r.y + r.height / 2};
  }
  // The id must still be in the log, since the entry found is dereferenced unchecked.
  bool seen(std::uint64_t id) const { return store::activity_entry(id)->seen; }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(ActivityPanelTest, HoverMarksSeenWithoutRebuildingAndMarkAllReadGoes) {
  const std::uint64_t older = record(ActivityKind::copy, {"/a/one.txt"});
  const std::uint64_t newer = record(ActivityKind::copy, {"/a/two.txt"});
  prepare();
  ASSERT_EQ(ui.activity.rows.size(), 3U);  // Today, newer, older
  EXPECT_TRUE(layout().mark_all_read);
  // A copy, because the hover below changes the key held in ui.activity.
  const ActivityListKey built = *ui.activity.built_for;

  const auto [x, y] = row_point(1);
  // The hover marks the entry in the log and clears the row's own unread flag. No prepare() comes
  // between this and the checks, so both must happen in the move itself.
  EXPECT_TRUE(activity_panel_pointer_moved(ui.activity, ui.activity_panel_open, kWindow, x, y));
  EXPECT_TRUE(seen(newer));
  EXPECT_FALSE(seen(older));
  EXPECT_FALSE(ui.activity.rows[1].unread);
  // Only this mark moved the revision: the list stands as built.
  EXPECT_EQ(ui.activity.built_for->revision, built.revision + 1);

  const auto [x2, y2] = row_point(2);
  activity_panel_pointer_moved(ui.activity, ui.activity_panel_open, kWindow, x2, y2);
  // The unread count and the "mark all read" button are checked after a fresh prepare(); with both
  // entries seen the button has no place in the layout.
  prepare();
  EXPECT_TRUE(seen(older));
  EXPECT_EQ(ui.activity.unread, 0U);
  EXPECT_FALSE(layout().mark_all_read);
}

TEST_F(ActivityPanelTest, PressesOnTabsHeaderAndClearHistory) {
  record(ActivityKind::copy, {"/a/one.txt"});
  record(ActivityKind::paste, {"/b/two.txt"});
  prepare();

  const Rect mark = *layout().mark_all_read;
  EXPECT_EQ(activity_panel_press(ui, ctx, kWindow, mark.x + 1, mark.y + 1, false, &fonts), true);
  prepare();
  EXPECT_EQ(ui.activity.unread, 0U);

  // No deletions: the Deleted tab lists nothing while the log has entries.
  ui.activity.scroll = 5;
  // The tabs are indexed by the category's numeric value, so their order in the layout must follow
  // the enum.
  const Rect deleted = layout().tabs[static_cast<std::size_t>(ActivityCategory::Deleted)];
  activity_panel_press(ui, ctx, kWindow, deleted.x + 2, deleted.y + 2, false, &fonts);
  prepare();
  EXPECT_EQ(ui.activity.category, ActivityCategory::Deleted);
  EXPECT_EQ(ui.activity.scroll, 0.0F);
  EXPECT_TRUE(ui.activity.rows.empty());
  // `total` counts the whole log, not the rows of the chosen tab: 2 entries here, though no row is
  // listed.
  EXPECT_EQ(ui.activity.total, 2U);

  // Asked for again after the tab change, so that the press uses the present layout.
  const Rect clear = layout().clear_history;
  activity_panel_press(ui, ctx, kWindow, clear.x + 20, clear.y + 2, false, &fonts);
  prepare();
  EXPECT_EQ(ui.activity.total, 0U);
  EXPECT_FALSE(layout().search);  // an empty log has no search row or tabs
  EXPECT_FALSE(layout().has_tabs);
}

TEST_F(ActivityPanelTest, SearchByFileNameAndAutoClose) {
  record(ActivityKind::paste, {"/home/me/docs/report.pdf"});
  record(ActivityKind::copy, {"/home/me/notes.md"});
  prepare();
  // The log has entries, so there is a search row to dereference; an empty log would have none.
  const Rect field = *layout().search;
  EXPECT_EQ(activity_panel_press(ui, ctx, kWindow, field.x + 40, field.y + 5, false, &fonts), true);
  EXPECT_TRUE(activity_search_has_keyboard(ui.activity, ui.activity_panel_open));
  // Case does not count here, even for capitals: "REPORT" finds "report.pdf". The 2 rows are the
  // day header and the paste.
  text::insert_text(*ui.activity.search, "REPORT", fonts);
  prepare();
  ASSERT_EQ(ui.activity.rows.size(), 2U);
  EXPECT_EQ(ui.activity.rows[1].reveal, "/home/me/docs/report.pdf");

  // A press on the activity button leaves the panel to the button (the
  // search gives up the keyboard); one on the panes closes it
  // (activity_auto_close is on by default).
  activity_auto_close_press(ui.activity, ui.activity_panel_open, kWindow, kW - 20, 10);
  EXPECT_TRUE(ui.activity_panel_open);
  EXPECT_FALSE(ui.activity.search_focused);
  EXPECT_TRUE(activity_auto_close_press(ui.activity, ui.activity_panel_open, kWindow, 100, 300));
  EXPECT_FALSE(ui.activity_panel_open);
  EXPECT_EQ(ui.activity.search->text, "REPORT");  // the search survives closing
}

TEST_F(ActivityPanelTest, TypingNarrowsTheListAndAnEntryRecordedMeanwhileIsStillFound) {
  const std::uint64_t pdf = record(ActivityKind::paste, {"/home/me/docs/report.pdf"});
  record(ActivityKind::copy, {"/home/me/notes.md"});
  const std::uint64_t txt = record(ActivityKind::copy, {"/home/me/report-2.txt"});
  prepare();
  // Writes a day header as 0 and an entry as its id, so one list shows both the order and where
  // the headers stand.
  const auto listed = [&] {
    std::vector<std::uint64_t> ids;
    for (const ActivityListRow& row : ui.activity.rows) ids.push_back(row.header ? 0 : row.entry_id);
    return ids;
  };
  ASSERT_EQ(ui.activity.rows.size(), 4U);
  // Adds to the text already in the field and prepares at once, as a frame between keystrokes
  // would. The query therefore grows through the test: "REP", "REPORT-", "REPORT-x".
  const auto type = [&](std::string_view keys) {
    text::insert_text(*ui.activity.search, keys, fonts);
    prepare();
  };
  type("REP");
  EXPECT_EQ(listed(), (std::vector<std::uint64_t>{0, txt, pdf}));
  type("ORT-");
  EXPECT_EQ(listed(), (std::vector<std::uint64_t>{0, txt}));
  type("x");  // nothing found: the day header goes too
  EXPECT_TRUE(ui.activity.rows.empty());
  // Back to "REPORT-", a wider search than the one before. The entry dropped for "x" has to
  // return, so the rows cannot come from filtering the last result alone.
  text::text_field_backspace(*ui.activity.search, fonts);
  prepare();
  EXPECT_EQ(listed(), (std::vector<std::uint64_t>{0, txt}));

  // An entry recorded between two keystrokes is found by the longer search.
  const std::uint64_t newer = record(ActivityKind::copy, {"/tmp/report-9.txt"});
  type("9");
  EXPECT_EQ(listed(), (std::vector<std::uint64_t>{0, newer}));
}

TEST_F(ActivityPanelTest, UndoToHereUndoesEveryNewerRecord) {
  std::promise<void> undone;
  // The callback holds `undone` by reference, and a promise takes a single value. The wait at the
  // end of the test keeps the promise alive until the wake has come.
  ui.wake = std::make_shared<const std::function<void()>>([&undone] { undone.set_value(); });
  const std::uint64_t first = record(ActivityKind::paste, {dir.path().string() + "/a"});
  const std::uint64_t second = record(ActivityKind::paste, {dir.path().string() + "/b"});
  record(ActivityKind::del_perm, {dir.path().string() + "/c"});
  // The order matters: the record for `second` is pushed last and is the newest on the stack. Its
  // row therefore offers a plain undo, while `first` below it offers to undo down to itself.
  for (const std::uint64_t id : {first, second}) {
    const auto undo = ops::push_undo_record(ops::UndoKind::Transfer, {{dir.path() / "x", dir.path() / "y", {}, true}});
    ops::link_undo_to_activity(*undo, id);
  }
  prepare();
  ASSERT_EQ(ui.activity.rows.size(), 4U);  // Today, gone, second, first
  const ActivityPanelLabels& labels = *ui.activity.labels;
  const float line = activity_metrics().line;
  const ActivityLayout l = layout();
  // The permanent deletion has no undo record linked to it, so its row has no such button.
  EXPECT_FALSE(activity_entry_buttons(labels, ui.activity.rows[1], activity_row_rect(ui.activity, l, 1), line).undo);
  const Rect newest = *activity_entry_buttons(labels, ui.activity.rows[2], activity_row_rect(ui.activity, l, 2), line).undo;
  const Rect older = *activity_entry_buttons(labels, ui.activity.rows[3], activity_row_rect(ui.activity, l, 3), line).undo;
  // The button's width is that of its label, which shows which of the two wordings each row
  // carries.
  EXPECT_EQ(newest.width, activity_label_width(labels.undo));
  EXPECT_EQ(older.width, activity_label_width(labels.undo_to_here));

  const ActivityHit hit = activity_panel_hit(ui.activity, true, kW, kH, older.x + 2, older.y + 2, activity_metrics());
  // The hit names the part, the row index and the entry's id: row 3 is `first`.
  EXPECT_EQ(hit, (ActivityHit{ActivityPart::Undo, 3, first}));
  EXPECT_EQ(activity_panel_press(ui, ctx, kWindow, older.x + 2, older.y + 2, false, &fonts), true);
  // One press on the older row used up both records, the newer one as well.
  EXPECT_FALSE(ops::undo_stack_has_records());
  EXPECT_TRUE(seen(first));
  undone.get_future().wait();
}

TEST_F(ActivityPanelTest, OpenSettingsShowsThePreviewCacheRowInThePalette) {
  // The starter is shared state. It is replaced before the palette can open and set back to an
  // empty one in the last line.
  set_index_probe_starter([] { return false; });
  record(ActivityKind::copy, {"/a/one.txt"});
  const std::uint64_t memory = record(ActivityKind::mem_gpu, {});
  prepare();
  ASSERT_EQ(ui.activity.rows.size(), 3U);  // Today, the memory notice, the copy
  const ActivityPanelLabels& labels = *ui.activity.labels;
  const float line = activity_metrics().line;
  // Calls layout() each time, so it must be used while the rows are those of the last prepare().
  const auto buttons = [&](std::size_t i) {
    return activity_entry_buttons(labels, ui.activity.rows[i], activity_row_rect(ui.activity, layout(), i), line);
  };
  EXPECT_FALSE(buttons(2).open_settings) << "a copy has no setting of its own";
  const Rect open = *buttons(1).open_settings;

  EXPECT_EQ(activity_panel_press(ui, ctx, kWindow, open.x + 2, open.y + 2, false, &fonts), true);
  EXPECT_TRUE(seen(memory));
  EXPECT_FALSE(ui.activity_panel_open) << "the palette takes the panel's place";
  const PaletteState& palette = palette_of(ui.palette_state);
  EXPECT_TRUE(palette.shown);
  const PaletteEntry* selected = row_entry(palette, palette.selected);
  ASSERT_NE(selected, nullptr);
  // The palette has to open with this very setting selected, not merely open; the flash above 0
  // marks the row.
  EXPECT_EQ(selected->id, kPreviewCacheSettingId);
  EXPECT_EQ(selected->label_text, "Preview cache");
  EXPECT_GT(palette.flash, 0.0F);

  // An entry gone from the log since the frame opens nothing.
  close_palette(palette_of(ui.palette_state));
  ui.activity_panel_open = true;
  // There is no prepare() after this, so the panel still shows the old row and `open` still hits
  // its button. The press has to look the entry up in the log, and finding none it leaves the
  // palette shut and the panel open.
  store::clear_activity_history();
  activity_panel_press(ui, ctx, kWindow, open.x + 2, open.y + 2, false, &fonts);
  EXPECT_FALSE(palette_of(ui.palette_state).shown);
  EXPECT_TRUE(ui.activity_panel_open);
  set_index_probe_starter({});
}

// Go to finds the tab already showing the folder, even behind another tab
// of another pane, and puts the cursor on the entry's item there; the
// new-tab form only adds a tab behind the focused one.
TEST_F(ActivityPanelTest, GoToActivatesTheTabShowingTheFolderOrAddsOneBehind) {
  const std::string folder = dir.mkdir("x").string();
  dir.write("x/f.txt", "1");
  const std::uint32_t first = ui.focused_pane_id;
  const std::uint32_t second = *split_pane(ui.pane_root, first, SplitDirection::SideBySide, ui.next_pane_id, kW, ctx);
  // The new tab goes to the focused pane, so focus moves to `second` first. It is then given back
  // to `first`, which makes the press have to find the folder in the other pane.
  ui.focused_pane_id = second;
  open_new_tab(window_panes(ui), ctx, folder, false);
  ui.focused_pane_id = first;
  const std::uint64_t id = record(ActivityKind::paste, {folder + "/f.txt"});
  prepare();
  ASSERT_EQ(ui.activity.rows.size(), 2U);
  const auto go_to_rect = [&] {
    return *activity_entry_buttons(*ui.activity.labels, ui.activity.rows[1],
                                   activity_row_rect(ui.activity, layout(), 1), activity_metrics().line)
                .go_to;
  };

  // The plain form adds no tab: `second` keeps its 2, tab 1 becomes active and takes the focus,
  // and the cursor lands on f.txt. The pane `first` stays where it was.
  const Rect go = go_to_rect();
  activity_panel_press(ui, ctx, kWindow, go.x + 2, go.y + 2, false, &fonts);
  EXPECT_TRUE(seen(id));
  EXPECT_EQ(ui.focused_pane_id, second);
  // A reference into the pane tree, so the checks after the second press read the pane's new state
  // through it.
  const Pane& right = *find_pane(ui.pane_root, second);
  ASSERT_EQ(right.tabs.size(), 2U);
  EXPECT_EQ(right.active, 1U);
  EXPECT_EQ(active_tab(right).location, folder);
  EXPECT_EQ(active_tab(right).cursor, folder + "/f.txt");
  EXPECT_EQ(active_tab(*find_pane(ui.pane_root, first)).location, dir.path().string());

  ui.activity_panel_open = true;
  prepare();
  const Rect smart = go_to_rect();
  // With `true` the folder opens in a third tab, index 2, though tab 1 shows it already. The
  // active tab and its cursor stay as they were.
  activity_panel_press(ui, ctx, kWindow, smart.x + 2, smart.y + 2, true, &fonts);
  EXPECT_EQ(ui.focused_pane_id, second);
  ASSERT_EQ(right.tabs.size(), 3U);
  EXPECT_EQ(right.active, 1U);
  EXPECT_EQ(active_tab(right).cursor, folder + "/f.txt");
  EXPECT_EQ(right.tabs[2].location, folder);
}

TEST_F(ActivityPanelTest, ALongOrEmptyPathStaysInsideItsRow) {
  store::ActivityEntry e;
  e.kind = ActivityKind::copy;
  e.time = std::time(nullptr);
  // Filled by hand because record() sets neither a folder nor a count that differs from the names.
  // Here 3 items stand against 2 names, one of them empty.
  e.succeeded = 3;
  e.names = {"", "/" + std::string(3000, 'x') + "/" + std::string(2000, 'y')};
  e.folder = "/" + std::string(4000, 'z');
  store::add_activity_entry(e);
  prepare();
  gpu::FrameLayers frame(static_cast<std::uint32_t>(kW), static_cast<std::uint32_t>(kH));
  draw_activity_panel(frame, ui.activity, ui.activity_panel_open, store::ThemePalette{}, kW, kH, 14);
  const Rect panel = layout().panel;
  // Without any glyphs the loop below would pass having checked nothing.
  ASSERT_FALSE(frame.layers[1].glyphs.empty());
  for (const gpu::GlyphInstance& g : frame.layers[1].glyphs) {
    // Only each glyph's `x` is held to the panel's sides; its width is not added.
    EXPECT_GE(g.x, panel.x);
    EXPECT_LE(g.x, panel.x + panel.width);
  }
}

}  // namespace
}  // namespace quorin::ui
