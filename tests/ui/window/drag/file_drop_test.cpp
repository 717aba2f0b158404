/*
 * Checks how presses inside the window turn into drags and what letting go does: rubber-band
 * selection, the pin label, copy or move requests, the menu that asks, and pins made from a
 * quick-bar drop-down. A test usually arms a capture by hand, sets the pointer, lets drag_update
 * judge the movement, and ends with drag_finish, which acts through the recording services. When
 * the settings say to ask, the drop waits in ui.drag_in.pending_drop until press_drop_confirm_menu
 * answers it. The drag-action settings live in the store, not in the fixture, so a test sets the
 * action it relies on.
 */
#include "ui/window/drag/file_drop.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/window/drag/drop_confirm_press.h"
#include "ui/window/drag/pin_paths.h"
#include "ui/window/drag/rubber_band.h"
#include "ui/window/input/drag_motion.h"
#include "ui/window/input/pointer_release.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/views/file_view/pane_tree.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_drop.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_follow.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/chrome/quickbar/quick_bar_style.h"

namespace quorin::ui {
namespace {

// A window on folder "a" (rows: sub, f1, f2, f3) with the quick bar
// hidden; captures are set by hand and driven through drag_update and
// drag_finish. Pastes are recorded, never run.
class FileDropTest : public quorin::testing::UiWindowTest {
 protected:
  FileDropTest() {
    store::replace_bookmark_store({});
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    for (const char* name : {"a/f1", "a/f2", "a/f3"}) dir.write(name, "x");
    dir.mkdir("a/sub");
    // Opened after the files are written, so the listing holds all four rows; the folder comes
    // first, which makes sub row 0 and f1 row 1.
    open_window(at("a"));
    // The menu's rows as the window's texts would shape them.
    ui.small_menus.drop_confirm.items.resize(3);
    ui.small_menus.drop_confirm.second_items.resize(2);
    services.start_drop_paste = [this](ops::PasteRequest request, std::optional<std::string>) {
      pastes.push_back(std::move(request));
    };
    services.keep_drop_refresh = [this](DropRefresh refresh) { last_refresh = std::move(refresh); };
  }
  ~FileDropTest() override {
    store::replace_bookmark_store({});
  }

  Rect rect() { return *pane_rect_of(layout_panes(ui, area.content), pane().id); }
  // The middle of a details row, pane-local.
  float row_y(std::size_t row) {
    const DetailsListGeometry g = details_list_geometry(pane(), rect().width, rect().height);
    // Half a row is added to reach the middle: row 1 lies 1.5 row heights below the top of the
    // list. Callers add rect().y to get from the pane to window coordinates.
    return g.list_top + (static_cast<float>(row) + 0.5F) * g.row_height;
  }
  void point(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
  }
  // A press on f1 (row 1) with `command` held, armed as a file drag.
  void press_file(std::vector<std::string> paths, bool command = false) {
    ui.pointer.companions.dragged_paths = std::move(paths);
    // started keeps its default of false here, so a drag_update with enough movement must follow
    // before the release counts as a drop. The press point sits 60 pixels into the pane on the row
    // of f1.
    ui.pointer.capture = capture::FileDrag{.tab_index = 0,
                                           .press_x = rect().x + 60,
                                           .press_y = rect().y + row_y(1),
                                           .pane_id = pane().id,
                                           .command = command};
  }
  // Drags the armed file onto row 0 (the folder "sub") and lets go.
  bool drop_on_sub() {
    // Same x as the press, so the move is exactly one row height upwards, and that alone has to
    // carry it past the drag threshold.
    point(rect().x + 60, rect().y + row_y(0));
    drag_update(ui, area);
    return drag_finish(ui, ctx, area, services);
  }
  std::vector<std::string> selection() { return {tab().selection.begin(), tab().selection.end()}; }

  PaneArea area{Rect{0, 0, 800, 600}, 800, 600};
  ReleaseServices services;
  std::vector<ops::PasteRequest> pastes;
  std::optional<DropRefresh> last_refresh;
};

TEST_F(FileDropTest, PressesBecomeDragsAtSixPixelsNotFive) {
  for (const float distance : {5.0F, 6.0F}) {
    const bool starts = distance >= 6.0F;
    // The tab is moved sideways and the file downwards, so the threshold is tested on both axes.
    // Exactly six pixels already count as a drag: the flag and the return value both turn true
    // there.
    ui.pointer.capture = capture::TabMove{.tab_index = 0, .press_x = 100, .press_y = 10, .pane_id = pane().id};
    point(100 + distance, 10);
    EXPECT_EQ(drag_update(ui, area), starts) << distance;
    EXPECT_EQ(std::get<capture::TabMove>(ui.pointer.capture).started, starts) << distance;

    press_file({at("a/f1")});
    const auto& drag = std::get<capture::FileDrag>(ui.pointer.capture);
    point(drag.press_x, drag.press_y + distance);
    EXPECT_EQ(drag_update(ui, area), starts) << distance;
    EXPECT_EQ(std::get<capture::FileDrag>(ui.pointer.capture).started, starts) << distance;
  }
}

TEST_F(FileDropTest, TheRubberBandSelectsDetailsRowsByTheirExtentAlone) {
  const auto band = [&](bool additive, float x0, float y0, float x1, float y1) {
    // The selection before the band is saved first, because an additive band builds on it. The
    // press is given in pane coordinates and the pointer in window coordinates, hence rect() is
    // added to the second corner alone.
    ui.pointer.companions.band_base_selection = selection();
    ui.pointer.capture = capture::RubberBand{.press_x = x0, .press_y = y0, .pane_id = pane().id, .additive = additive};
    point(rect().x + x1, rect().y + y1);
    EXPECT_TRUE(drag_update(ui, area));
    return selection();
  };
  // Rows 1 and 2 (f1, f2), however far sideways the band reaches.
  const std::vector<std::string> f1_f2{at("a/f1"), at("a/f2")};
  EXPECT_EQ(band(false, 300, row_y(1), 20, row_y(2)), f1_f2);
  EXPECT_EQ(band(false, 700, row_y(2), 699, row_y(1)), f1_f2);
  // A plain band replaces the earlier selection; Control keeps it.
  EXPECT_EQ(band(false, 50, row_y(3), 60, row_y(3) + 1), std::vector<std::string>{at("a/f3")});
  // Builds on the f3 left selected by the call before, so the order of these calls matters.
  EXPECT_EQ(band(true, 50, row_y(0), 60, row_y(0) + 1), (std::vector<std::string>{at("a/f3"), at("a/sub")}));
  // A band above the rows (in the column header) covers nothing.
  const DetailsListGeometry g = details_list_geometry(pane(), rect().width, rect().height);
  EXPECT_TRUE(band(false, 50, g.header_top, 60, g.list_top - 1).empty());
  // Letting go keeps what the band selected.
  band(false, 50, row_y(1), 60, row_y(1) + 1);
  drag_finish(ui, ctx, area, services);
  EXPECT_EQ(selection(), std::vector<std::string>{at("a/f1")});
}

TEST_F(FileDropTest, BandRectangleIsOrderedAndNaNSafe) {
  // The corners come in reverse order: x runs from 4 to 10 and y from 2 to 20, giving a width of 6
  // and a height of 18.
  EXPECT_EQ(band_rect(10, 20, 4, 2), (Rect{4, 2, 6, 18}));
  // Each axis has one NaN and one number. The number serves as the position and the size becomes
  // 0, so no NaN reaches the rectangle.
  const Rect r = band_rect(std::nanf(""), 5, 3, std::nanf(""));
  EXPECT_EQ(r, (Rect{3, 5, 0, 0}));
}

TEST_F(FileDropTest, OnlyADragOfOneRealFileShowsThePinLabel) {
  EXPECT_EQ(pin_label_text(std::vector<std::string>{at("a/f1")}), "Release to pin f1");
  // The label shows the last part of the path; the root has none and is shown whole.
  EXPECT_EQ(pin_label_text(std::vector<std::string>{"/"}), "Release to pin /");
  EXPECT_EQ(pin_label_text(std::vector<std::string>{at("a/f1"), at("a/f2")}), std::nullopt);
  EXPECT_EQ(pin_label_text(std::vector<std::string>{fs::welcome_location()}), std::nullopt);

  // The label is shaped once, when the drag starts, and gone after the drop.
  int shaped = 0;
  const ui::LabelShaper shaper = [&](std::string_view) {
    ++shaped;
    return std::shared_ptr<const text::TextLayout>{};
  };
  press_file({at("a/f1")});
  point(rect().x + 60, rect().y + row_y(3));
  drag_update(ui, area, shaper);
  drag_update(ui, area, shaper);
  ASSERT_TRUE(ui.drag_label.has_value());
  EXPECT_EQ(ui.drag_label->text, "Release to pin f1");
  EXPECT_EQ(shaped, 1);
  drag_finish(ui, ctx, area, services);
  EXPECT_FALSE(ui.drag_label.has_value());
}

// The action comes from the setting chosen by the modifier held at the
// press: 0 copy, 1 move, anything else asks.
TEST_F(FileDropTest, TheDropActionFollowsThePressModifier) {
  struct Case {
    std::uint8_t plain, ctrl;
    bool command;
    int expect;  // 0 copy, 1 move, 2 menu
  };
  // With {0, 7, true, 2} the modifier picks the second setting; 7 is neither copy nor move, so the
  // menu opens. With {2, 0, false, 2} the plain setting is used and the copy in the other one is
  // ignored.
  const Case cases[] = {{0, 1, false, 0}, {0, 1, true, 1}, {1, 0, false, 1},
                        {1, 0, true, 0},  {2, 0, false, 2}, {0, 7, true, 2}};
  for (const Case& c : cases) {
    store::drag_action_plain.set(c.plain);
    store::drag_action_ctrl.set(c.ctrl);
    // A case that asks leaves its menu open and its drop pending, so everything is cleared before
    // the next one.
    pastes.clear();
    ui.small_menus.drop_confirm.open = false;
    ui.drag_in.pending_drop.reset();
    press_file({at("a/f1"), at("a/f2")}, c.command);
    EXPECT_TRUE(drop_on_sub());
    const std::string label = std::to_string(c.plain) + "/" + std::to_string(c.ctrl) + (c.command ? " ctrl" : "");
    if (c.expect == 2) {
      EXPECT_TRUE(pastes.empty()) << label;
      EXPECT_TRUE(ui.small_menus.drop_confirm.open) << label;
      EXPECT_FALSE(ui.small_menus.drop_confirm.shows_second) << label;
      ASSERT_TRUE(ui.drag_in.pending_drop.has_value()) << label;
      EXPECT_EQ(ui.drag_in.pending_drop->target.folder, at("a/sub"));
      EXPECT_EQ(ui.small_menus.drop_confirm.anchor_x, static_cast<float>(ui.pointer_x));
    } else {
      ASSERT_EQ(pastes.size(), 1U) << label;
      EXPECT_EQ(pastes[0].destination, at("a/sub"));
      EXPECT_EQ(pastes[0].items.size(), 2U);
      EXPECT_EQ(pastes[0].cut, c.expect == 1) << label;
      EXPECT_FALSE(ui.small_menus.drop_confirm.open) << label;
    }
    EXPECT_TRUE(ui.pointer.companions.dragged_paths.empty());
  }
  // The refresh record names each concerned folder once.
  ASSERT_TRUE(last_refresh.has_value());
  // Both files come from a, which is therefore listed a single time, after the target a/sub.
  EXPECT_EQ(last_refresh->folders, (std::vector<std::string>{at("a/sub"), at("a")}));
}

TEST_F(FileDropTest, RefusedOrUnstartedDropsDoNothing) {
  // With copying chosen, an accepted drop would record a paste at once, so an empty list really
  // means the drop was refused. Had the setting been to ask, the list would stay empty either way.
  store::drag_action_plain.set(0);
  // Back into the folder it came from.
  press_file({at("a/f1")});
  // Row 2 is the file f2, so the drop is meant for the pane's own folder a. drag_finish still
  // returns true although nothing is pasted.
  point(rect().x + 60, rect().y + row_y(2));
  drag_update(ui, area);
  EXPECT_TRUE(drag_finish(ui, ctx, area, services));
  // Pressed and let go without moving: a click.
  press_file({at("a/f1")});
  drag_finish(ui, ctx, area, services);
  EXPECT_TRUE(pastes.empty());
  EXPECT_TRUE(ui.pointer.companions.dragged_paths.empty());
}

TEST_F(FileDropTest, TheDropMenuAnswersByRowAndCancelsOutside) {
  store::drag_action_plain.set(2);
  const auto ask = [&] {
    press_file({at("a/f1")});
    drop_on_sub();
    return drop_confirm_menu_rect(ui.small_menus.drop_confirm, 800, 600);
  };
  struct Case {
    float dx, dy;  // from the menu's top-left
    bool taken_out, pasted, cut;
  };
  // Rows are 28 pixels high below the top margin, so their middles lie at 14, 28 + 14 = 42 and 56
  // + 14 = 70. The margin above them takes the press but leaves the menu and the pending drop as
  // they were.
  const Case cases[] = {
      {20, kSmallMenuTopMargin + 14, true, true, false},        // Copy here
      {20, kSmallMenuTopMargin + 28 + 14, true, true, true},    // Move here
      {20, kSmallMenuTopMargin + 56 + 14, true, false, false},  // Cancel
      {20, 1, false, false, false},                             // the margin above the rows
      {-30, 10, true, false, false},                            // outside
  };
  for (const Case& c : cases) {
    pastes.clear();
    ui.small_menus.drop_confirm.open = false;
    const Rect menu = ask();
    ASSERT_TRUE(ui.small_menus.drop_confirm.open);
    // true means the press was used up by the menu, which holds even for one outside it that
    // merely cancels. nullopt, checked at the end, is the answer while the menu is closed.
    EXPECT_EQ(press_drop_confirm_menu(ui, 800, 600, menu.x + c.dx, menu.y + c.dy, services.start_drop_paste), true);
    EXPECT_EQ(ui.small_menus.drop_confirm.open, !c.taken_out) << c.dy;
    EXPECT_EQ(ui.drag_in.pending_drop.has_value(), !c.taken_out) << c.dy;
    ASSERT_EQ(pastes.size(), c.pasted ? 1U : 0U) << c.dy;
    if (c.pasted) {
      EXPECT_EQ(pastes[0].destination, at("a/sub"));
      EXPECT_EQ(pastes[0].cut, c.cut);
    }
  }
  ui.small_menus.drop_confirm.open = false;
  EXPECT_EQ(press_drop_confirm_menu(ui, 800, 600, 10, 10, services.start_drop_paste), std::nullopt);
}

TEST_F(FileDropTest, TheSaveMenuMovesStagedFilesAsACopy) {
  std::optional<std::string> staging_seen;
  // The fixture's recorder drops the second argument; this one keeps it, because the staging
  // folder reaches the paste that way.
  const StartDropPaste start = [&](ops::PasteRequest request, std::optional<std::string> staging) {
    pastes.push_back(std::move(request));
    staging_seen = std::move(staging);
  };
  ask_drop_confirmation(ui, PendingDrop{.items = {"/stage/x"}, .target = {0, at("a"), {}}, .staging_folder = "/stage"},
                        100, 100, true);
  const Rect menu = drop_confirm_menu_rect(ui.small_menus.drop_confirm, 800, 600);
  press_drop_confirm_menu(ui, 800, 600, menu.x + 20, menu.y + kSmallMenuTopMargin + 14, start);
  ASSERT_EQ(pastes.size(), 1U);
  // Both flags are expected together, whereas the first row of the ordinary menu asks for a paste
  // without cut.
  EXPECT_TRUE(pastes[0].cut);
  EXPECT_TRUE(pastes[0].as_copy);
  EXPECT_EQ(staging_seen, "/stage");
}

TEST_F(FileDropTest, PinningAddsMovesOrSaysWhyNothingChanged) {
  const auto last_toast = [&] { return ui.toasts.toasts.empty() ? std::string() : ui.toasts.toasts.back().message; };
  // None of them exists: nothing is pinned and the toast says so.
  EXPECT_FALSE(pin_paths_as_bookmarks(ui, std::vector<std::string>{at("gone"), at("a/gone")}, std::nullopt));
  EXPECT_EQ(last_toast(), "Nothing to pin: the items no longer exist");
  EXPECT_TRUE(store::copy_bookmark_store().bookmarks.empty());

  ui.toasts.toasts.clear();
  // One existing path is enough for success; the missing one is skipped without a toast.
  EXPECT_TRUE(pin_paths_as_bookmarks(ui, std::vector<std::string>{at("a/f1"), at("gone")}, std::nullopt));
  EXPECT_TRUE(ui.toasts.toasts.empty());
  ASSERT_EQ(store::copy_bookmark_store().bookmarks.size(), 1U);
  EXPECT_EQ(store::copy_bookmark_store().bookmarks[0].path, at("a/f1"));

  // Already there, in the same place: nothing changes.
  EXPECT_FALSE(pin_paths_as_bookmarks(ui, std::vector<std::string>{at("a/f1")}, std::nullopt));
  EXPECT_EQ(last_toast(), "Already bookmarked here");

  // Into a folder: the existing bookmark moves there.
  const std::optional<std::uint32_t> folder = store::create_bookmark_folder(*store::lock_bookmark_store(), "F", {});
  // The store was locked by a temporary that ended with the statement above, so the lock is free
  // when pin_paths_as_bookmarks goes to the store.
  ASSERT_TRUE(folder.has_value());
  ui.toasts.toasts.clear();
  EXPECT_TRUE(pin_paths_as_bookmarks(ui, std::vector<std::string>{at("a/f1")}, folder));
  EXPECT_EQ(store::copy_bookmark_store().bookmarks[0].folder, folder);
  EXPECT_TRUE(ui.toasts.toasts.empty());
}

// Files let go over the open drop-down of a quick-bar folder land where
// the entry under the pointer says, never in the pane the list hangs over:
// a bookmarked folder on disk receives them by the drop action; a
// sub-folder entry, a bookmarked file or the list's blank end pins them
// into that entry's or the list's own bookmark folder.
TEST_F(FileDropTest, FilesLetGoOnAQuickBarDropDownLandWhereItsEntrySays) {
  constexpr float kWidth = 800.0F;
  text::FontContext fonts = text::testing::pinned_fonts();  // before the stores: it resets them
  // Placed outside a, so a paste into dest can't be confused with one into the pane's folder.
  dir.mkdir("dest");
  std::uint32_t work = 0;
  std::uint32_t sub = 0;
  {
    const store::LockedBookmarkStore bm = store::lock_bookmark_store();
    work = *store::create_bookmark_folder(*bm, "Work", std::nullopt);
    store::add_bookmark_to_folder(*bm, at("dest"), work);
    store::add_bookmark_to_folder(*bm, at("a/f3"), work);
    sub = *store::create_bookmark_folder(*bm, "Sub", work);
  }
  // The fixture switched the bar off. It needs a layout and the Work folder as its one item, cell
  // 0, before rebuild_quick_bar reads the stored settings back.
  store::QuickBarSettings bar = store::quick_bar_settings();
  bar.layout = store::QuickBarLayout::merged;
  bar.items = {store::QuickBarFolder{work}};
  EXPECT_TRUE(store::set_quick_bar_settings(bar));
  rebuild_quick_bar(ui.quick_bar, QuickBarSources{store::quick_bar_settings(), {}, {}, {}}, fonts,
                    current_quick_bar_metrics());
  const auto pinned_in = [](std::uint32_t folder) {
    std::vector<std::string> paths;
    for (const QuickBarFavourite& f : quick_bar_favourites(store::copy_bookmark_store(), folder)) {
      if (!f.is_folder) paths.push_back(f.path);
    }
    return paths;
  };
  // The middle of the list row showing the entry `pick` finds, or (none)
  // the list's bottom edge.
  const auto point_at = [&](const std::function<bool(const QuickBarDropDownEntry&)>& pick) {
    // The drop-down is opened by hand with entries read anew, so pins made by an earlier drop are
    // in the list. A failing ASSERT or FAIL below leaves this lambda, not the whole test.
    ui.quick_bar.dropdown = QuickBarDropDown{.cell = 0, .entries = quick_bar_dropdown_entries(ui.shared_labels.cache, work, {})};
    const QuickBarLayout layout = window_quick_bar_layout(ui, kWidth);
    const QuickBarView view{.bar = ui.quick_bar, .layout = layout, .width = kWidth, .metrics = current_quick_bar_metrics()};
    const std::optional<Rect> list = quick_bar_dropdown_rect(ui.quick_bar, layout, kWidth, view.metrics);
    ASSERT_TRUE(list);
    const float x = list->x + list->width / 2;
    point(x, list->y + list->height - 0.5F);
    if (!pick) return;
    // Walks down a pixel at a time to the first hit on the wanted row, which is its upper edge,
    // and then steps 6 pixels further in so the pointer isn't on the border.
    for (float y = list->y; y < list->y + list->height; y += 1.0F) {
      const QuickBarHit hit = quick_bar_hit(view, x, y, ~std::uint64_t{0});
      if (hit.kind == QuickBarHitKind::dropdown_row && pick(ui.quick_bar.dropdown->entries[hit.payload])) {
        point(x, y + 6.0F);
        return;
      }
    }
    FAIL() << "no such entry";
  };
  const auto let_go = [&] {
    press_file({at("a/f1")});
    // press_file leaves the pointer on the list. The drag is marked started by hand and
    // drag_update is skipped, so drag_finish has to find the target from the pointer and the open
    // drop-down.
    std::get<capture::FileDrag>(ui.pointer.capture).started = true;
    EXPECT_TRUE(drag_finish(ui, ctx, area, services));
    EXPECT_FALSE(ui.quick_bar.dropdown);
  };

  store::drag_action_plain.set(1);
  point_at([&](const QuickBarDropDownEntry& e) { return e.path == at("dest"); });
  const auto px = static_cast<float>(ui.pointer_x);
  const auto py = static_cast<float>(ui.pointer_y);
  const std::optional<QuickBarDropDownDrop> shown = quick_bar_dropdown_drop_at(ui.quick_bar, window_quick_bar_layout(ui, kWidth), kWidth, px, py);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(inside_rect(shown->mark, px, py)) << "the entry's row is marked while dragging";
  let_go();
  ASSERT_EQ(pastes.size(), 1U);
  EXPECT_EQ(pastes[0].destination, at("dest"));
  EXPECT_TRUE(pastes[0].cut);

  point_at([&](const QuickBarDropDownEntry& e) { return e.is_folder && e.folder_id == sub; });
  let_go();
  EXPECT_EQ(pinned_in(sub), std::vector<std::string>{at("a/f1")});
  // f3 is a bookmarked file in Work, so the pin goes to Work itself. f1 was put in Sub by the drop
  // before and is now expected at the end of Work's files.
  point_at([&](const QuickBarDropDownEntry& e) { return e.path == at("a/f3"); });
  let_go();
  EXPECT_EQ(pinned_in(work), (std::vector<std::string>{at("dest"), at("a/f3"), at("a/f1")}));
  EXPECT_EQ(pastes.size(), 1U) << "nothing went to the pane under the list";
}

}  // namespace
}  // namespace quorin::ui
