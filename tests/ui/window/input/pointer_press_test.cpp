#include "ui/window/input/pointer_press.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "store/quickbar/quick_bar.h"

#include "fs/locations/location.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/navigation.h"
#include "platform/window/window_event.h"
#include "store/recents/recent_folders.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/view_mode_switch.h"
#include "ui/window/input/drag_motion.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "text/pinned_fonts.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/views/file_view/tab_rows.h"
#include "support/test_keys.h"

namespace quorin::ui {
namespace {

using std::chrono::milliseconds;

using quorin::testing::kShift;
using quorin::testing::kCtrl;

// A window on folder "a" whose rows are: sub, f1, f2, f3, f4. Presses go
// through the whole chain with a clock moved by hand and a 500 ms
// double-click interval.
class PointerPressTest : public quorin::testing::UiWindowTest {
 protected:
  PointerPressTest() {
    // The panes meet the window's top, which they share with the top band
    // only while the quick bar is hidden.
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    for (const char* name : {"a/f1", "a/f2", "a/f3", "a/f4"}) dir.write(name, "x");
    dir.mkdir("a/sub");
    dir.write("a/sub/inner", "x");
    open_window(at("a"));
    ui.pointer.timing.clock = &clock;
    ui.pointer.timing.system_interval = [] { return std::optional<double>(0.5); };
  }

  void point_at_row(std::size_t row) {
    const DetailsListGeometry g = details_list_geometry(focused_pane(ui), area.content.width, area.content.height);
    ui.pointer_x = area.content.x + g.columns.margin + 60.0;
    ui.pointer_y = area.content.y + g.list_top + (static_cast<float>(row) + 0.5F) * g.row_height;
  }
  bool button(bool pressed, std::uint32_t modifiers = 0) {
    return handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, pressed, modifiers}, hooks);
  }
  void click_row(std::size_t row, std::uint32_t modifiers = 0) {
    point_at_row(row);
    button(true, modifiers);
    button(false, modifiers);
    clock.advance(milliseconds(600));  // every click stands alone
  }
  std::set<std::string> selected_names() {
    std::set<std::string> names;
    for (const std::string& path : tab().selection) names.insert(path.substr(path.rfind('/') + 1));
    return names;
  }

  base::FakeClock clock;
  PaneArea area{Rect{2, 2, 800, 600}, 804, 604};
  PointerPressHooks hooks;
};

TEST_F(PointerPressTest, ASecondPressOnTheSameRowWithinTheIntervalOpensTheFolderAtRelease) {
  point_at_row(0);
  EXPECT_TRUE(button(true));
  EXPECT_EQ(tab().cursor, at("a/sub"));
  EXPECT_TRUE(std::holds_alternative<capture::FileDrag>(ui.pointer.capture)) << "a press on an item arms a drag";
  button(false);
  EXPECT_FALSE(capture_active(ui.pointer.capture));
  EXPECT_EQ(tab().location, at("a")) << "one click only moves the cursor";

  clock.advance(milliseconds(500));
  button(true);
  ASSERT_TRUE(ui.pointer.pending_open);
  EXPECT_EQ(ui.pointer.pending_open->kind, PendingOpen::Kind::Navigate);
  EXPECT_EQ(tab().location, at("a")) << "the press only arms the opening";
  EXPECT_TRUE(button(false));
  EXPECT_EQ(tab().location, at("a/sub"));
  EXPECT_EQ(tab().history.size(), 2U);
  EXPECT_EQ(store::top_recent_folders().front(), at("a/sub")) << "the folder opened is a visit for Recents";
}

TEST_F(PointerPressTest, ADoubleClickOnAnArchiveBrowsesItsRoot) {
  dir.write("a/z.zip", "never read: an archive file opens by its name");
  ui::restart_listing(tab(), ctx);
  ASSERT_EQ(tab().rows.size(), 6U);
  point_at_row(5);
  button(true);
  button(false);
  clock.advance(milliseconds(200));
  button(true);
  ASSERT_TRUE(ui.pointer.pending_open);
  EXPECT_EQ(ui.pointer.pending_open->kind, PendingOpen::Kind::EnterArchive);
  EXPECT_TRUE(button(false));
  EXPECT_EQ(tab().location, *fs::archive_location(at("a/z.zip"), ""));
}

TEST_F(PointerPressTest, ASlowOrMovedSecondClickOpensNothing) {
  point_at_row(0);
  button(true);
  button(false);
  clock.advance(milliseconds(501));
  button(true);
  EXPECT_FALSE(ui.pointer.pending_open);
  EXPECT_TRUE(ui.pointer.delayed_folder_press) << "a slow second click on the cursor item asks for its rename";
  button(false);

  // A quick second press that turns into a drag opens nothing at release.
  clock.advance(milliseconds(100));
  button(true);
  ASSERT_TRUE(ui.pointer.pending_open);
  ui.pointer_x += 10.0;
  EXPECT_TRUE(drag_update(ui, area.content));
  EXPECT_FALSE(ui.pointer.pending_open);
  button(false);
  EXPECT_EQ(tab().location, at("a"));
}

TEST_F(PointerPressTest, ControlTogglesAndShiftSelectsRangesFromTheAnchor) {
  const struct {
    std::size_t row;
    std::uint32_t modifiers;
    std::set<std::string> selected;
  } steps[] = {
      {1, kCtrl, {"f1"}},
      {3, kCtrl, {"f1", "f3"}},
      {1, kCtrl, {"f3"}},                    // toggled off; f1 is the anchor now
      {4, kShift, {"f1", "f2", "f3", "f4"}}, // from the anchor f1 to f4
      {2, kShift, {"f1", "f2"}},             // the range shrinks: what it added beyond f2 goes
      {0, kShift, {"sub", "f1"}},            // the other side of the anchor: f2 goes
      {2, 0, {"sub", "f1"}},                 // a plain click moves the cursor only
      {4, kShift, {"sub", "f1", "f2", "f3", "f4"}},  // no anchor: from the cursor row f2
  };
  for (const auto& step : steps) {
    click_row(step.row, step.modifiers);
    EXPECT_EQ(selected_names(), step.selected) << "row " << step.row << " modifiers " << step.modifiers;
  }
}

TEST_F(PointerPressTest, AControlPressDragsOnlyTheItemWhenItWasNotSelected) {
  click_row(1, kCtrl);
  point_at_row(2);
  button(true, kCtrl);
  EXPECT_EQ(ui.pointer.companions.dragged_paths, std::vector<std::string>{at("a/f2")});
  EXPECT_EQ(selected_names(), (std::set<std::string>{"f1", "f2"}));
  button(false, kCtrl);
  point_at_row(1);
  button(true);
  EXPECT_EQ(ui.pointer.companions.dragged_paths.size(), 2U) << "a selected item drags the selection";
  button(false);
}

TEST_F(PointerPressTest, APlainClickOnEmptySpaceClearsTheSelection) {
  click_row(1, kCtrl);
  click_row(2, kCtrl);
  point_at_row(20);
  button(true);
  EXPECT_TRUE(std::holds_alternative<capture::RubberBand>(ui.pointer.capture));
  button(false);
  EXPECT_TRUE(selected_names().empty());
  EXPECT_FALSE(tab().range_anchor);
}

TEST_F(PointerPressTest, IconsViewPressesTargetTheItemTheirCheckBoxOrBlankSpace) {
  ui::switch_view_mode(tab(), fs::ViewMode::Icons);
  // The first zoom step that shows icon cells rather than list rows.
  while (!ui::icon_cell_metrics(tab().shown_icon_level).shows_icon && tab().icon_level < 16) {
    tab().shown_icon_level = static_cast<float>(++tab().icon_level);
  }
  ASSERT_TRUE(ui::icon_cell_metrics(tab().shown_icon_level).shows_icon);
  const Pane& pane = focused_pane(ui);
  const auto cell = [&](std::size_t row) {
    return *icons_item_rect(pane, area.content.width, area.content.height, row);
  };
  const auto point = [&](float x, float y) {
    ui.pointer_x = area.content.x + x;
    ui.pointer_y = area.content.y + y;
  };
  const auto body = [&](std::size_t row) {
    const Rect c = cell(row);
    point(c.x + c.width / 2.0F, c.y + c.height / 2.0F);
  };

  // The body of an item: it becomes the cursor item and a drag is armed.
  body(2);
  EXPECT_TRUE(button(true));
  EXPECT_EQ(tab().cursor, at("a/f2"));
  EXPECT_TRUE(std::holds_alternative<capture::FileDrag>(ui.pointer.capture));
  button(false);
  // A slow second press on the cursor item asks for no rename here.
  clock.advance(milliseconds(600));
  button(true);
  EXPECT_FALSE(ui.pointer.delayed_folder_press);
  button(false);

  // Its check box toggles it without moving the cursor or arming a drag.
  clock.advance(milliseconds(600));
  const Rect box = cell(3);
  point(box.x + 6.0F, box.y + 6.0F);
  button(true);
  EXPECT_EQ(selected_names(), std::set<std::string>{"f3"});
  EXPECT_EQ(tab().cursor, at("a/f2"));
  EXPECT_FALSE(capture_active(ui.pointer.capture));
  button(false);

  // A quick second press on a folder opens it at release.
  clock.advance(milliseconds(600));
  body(0);
  button(true);
  button(false);
  clock.advance(milliseconds(200));
  button(true);
  ASSERT_TRUE(ui.pointer.pending_open);
  EXPECT_EQ(ui.pointer.pending_open->path, at("a/sub"));
  ui.pointer.pending_open.reset();
  button(false);

  // Space below the items starts a rubber band.
  clock.advance(milliseconds(600));
  const Rect last = cell(tab().rows.size() - 1);
  point(last.x + last.width / 2.0F, last.y + last.height + 40.0F);
  button(true);
  EXPECT_TRUE(std::holds_alternative<capture::RubberBand>(ui.pointer.capture));
  button(false);
}

TEST_F(PointerPressTest, AnOpenMenuTakesThePressBeforeThePane) {
  point_at_row(0);
  button(true);
  button(false);
  bool menu = true;
  int menu_presses = 0;
  hooks.menu_open = [&] { return menu; };
  hooks.press_on_menu = [&] {
    ++menu_presses;
    menu = false;
  };
  point_at_row(1);
  button(true);
  button(false);
  EXPECT_EQ(menu_presses, 1);
  EXPECT_EQ(tab().cursor, at("a/sub")) << "the pane did not get the press";

  point_at_row(0);
  button(true);
  EXPECT_TRUE(ui.pointer.pending_open) << "the row record lives in the pane and survives the menu press";
  button(false);
}

TEST_F(PointerPressTest, ALayerAboveAnOpenDropMenuTakingThePressIsLogged) {
  base::install_log_facade(base::LogLevel::Warn);
  const std::string warning = "[WARN] [quorin::app::events::pointer] 🔴 左键被前置浮层链吞掉，而拖放菜单仍开着 ⇒ 有更上层的模态在场";
  bool menu = true;
  hooks.menu_open = [&] { return menu; };
  hooks.press_on_menu = [] {};
  ui.small_menus.drop_confirm.open = true;
  point_at_row(1);
  const auto press = [&] {
    ::testing::internal::CaptureStderr();
    button(true);
    button(false);
    return ::testing::internal::GetCapturedStderr();
  };
  EXPECT_NE(press().find(warning), std::string::npos) << "the context menu took it";
  EXPECT_TRUE(ui.small_menus.drop_confirm.open);

  menu = false;
  EXPECT_EQ(press().find(warning), std::string::npos) << "the drop menu took it itself";
  EXPECT_FALSE(ui.small_menus.drop_confirm.open);
  EXPECT_EQ(press().find(warning), std::string::npos) << "no drop menu open";
  base::install_log_facade(static_cast<base::LogLevel>(0));
}

TEST_F(PointerPressTest, AToastTakesThePressItsButtonRunsItsActionAndEitherRemovesIt) {
  auto fonts = text::FontContext::create();
  ASSERT_TRUE(fonts) << fonts.error();
  std::vector<std::uint8_t> actions;
  hooks.toast_action = [&](std::uint8_t action, std::optional<std::uint64_t>) { actions.push_back(action); };
  const auto w = static_cast<float>(area.window_width);
  const auto h = static_cast<float>(area.window_height);
  const auto press_at = [&](float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    const bool changed = button(true);
    button(false);
    return changed;
  };

  push_toast(ui.toasts, ToastKind::Neutral, "Copied 1 item", ToastButton{9, "Undo"});
  shape_toasts(ui.toasts, *fonts);
  const auto [none, undo] = toast_button_rects(ui.toasts, 0, w, h);  // a lone button is the second
  ASSERT_TRUE(undo);
  EXPECT_FALSE(none);
  EXPECT_TRUE(press_at(undo->x + undo->width / 2, undo->y + undo->height / 2));
  EXPECT_EQ(actions, std::vector<std::uint8_t>{9});
  EXPECT_TRUE(ui.toasts.toasts.empty());

  push_toast(ui.toasts, ToastKind::Neutral, "Moved 2 items");
  shape_toasts(ui.toasts, *fonts);
  const Rect body = toast_rect(ui.toasts, 0, w, h);
  const std::optional<std::string> cursor_before = tab().cursor;
  EXPECT_TRUE(press_at(body.x + 4, body.y + body.height / 2));
  EXPECT_EQ(actions.size(), 1u) << "a body press runs nothing";
  EXPECT_TRUE(ui.toasts.toasts.empty());
  EXPECT_EQ(tab().cursor, cursor_before) << "the pane did not get the press";
}

TEST_F(PointerPressTest, OtherButtonsRunTheirBoundActionAndTheirReleaseIsIgnored) {
  std::vector<store::Action> ran;
  hooks.run_action = [&](store::Action a) {
    ran.push_back(a);
    return true;
  };
  point_at_row(0);
  EXPECT_TRUE(handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{3, 0}, true, 0}, hooks));
  EXPECT_FALSE(handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{3, 0}, false, 0}, hooks));
  EXPECT_EQ(ran, std::vector<store::Action>{store::Action::GoBackAlt});
  EXPECT_FALSE(tab().cursor) << "only the primary button presses";
}

TEST_F(PointerPressTest, AGroupHeaderSelectsItsItemsByItsCheckBoxAndFoldsElsewhere) {
  // Grouped by type: "Folders" with sub, then the four files; headers are
  // 4 px taller than rows, so the second header spans 48..74 of the list.
  tab().group_by = fs::GroupBy::Type;
  ui::rebuild_and_relabel(tab(), ctx);
  ASSERT_EQ(tab().groups.size(), 2U);
  const DetailsListGeometry g = details_list_geometry(focused_pane(ui), area.content.width, area.content.height);
  const auto press_header = [&](float x) {
    ui.pointer_x = area.content.x + g.columns.margin + x;
    ui.pointer_y = area.content.y + g.list_top + 60.0F;
    button(true);
    button(false);
  };
  press_header(20);  // the check box: 18 px from the margin
  EXPECT_EQ(selected_names(), (std::set<std::string>{"f1", "f2", "f3", "f4"}));
  press_header(20);
  EXPECT_TRUE(selected_names().empty()) << "a fully selected group is cleared";
  press_header(100);
  ASSERT_TRUE(tab().group_animation);
  EXPECT_EQ(tab().group_animation->key, tab().groups[1].key);
  EXPECT_EQ(tab().group_animation->target, 0.0F) << "the group folds";
}

// The disclosure chevron opens and shuts a folder in the tree; the rest of
// the row is untouched by it (no selection, no cursor move).
TEST_F(PointerPressTest, TheChevronOpensAndShutsAFolderInTheTree) {
  const std::string sub = at("a/sub");
  std::size_t row = 0;
  while (row < tab().rows.size() && fs::entry_path_at_row(tab(), row) != sub) ++row;
  ASSERT_LT(row, tab().rows.size());
  ASSERT_TRUE(fs::can_expand_entry(tab(), row));
  const DetailsListGeometry g = details_list_geometry(focused_pane(ui), area.content.width, area.content.height);
  const auto press_chevron = [&] {
    ui.pointer_x = area.content.x + g.columns.margin + 6.0F;
    ui.pointer_y = area.content.y + g.list_top + (static_cast<float>(row) + 0.5F) * g.row_height;
    button(true);
    button(false);
    clock.advance(milliseconds(600));
  };
  press_chevron();
  EXPECT_TRUE(tab().expanded.contains(sub));
  EXPECT_TRUE(tab().selection.empty());
  press_chevron();
  EXPECT_FALSE(tab().expanded.contains(sub));
}

TEST_F(PointerPressTest, ADividerSwapsOnADoubleClickAndFollowsADrag) {
  const auto right = split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
  ASSERT_TRUE(right);
  const PaneLayout layout = layout_panes(ui, area.content);
  ASSERT_EQ(layout.dividers.size(), 1U);
  const Rect bar = layout.dividers.front().rect;
  const auto first_id = [&] { return ui.pane_root.split()->first->leaf()->id; };
  const std::uint32_t left = first_id();
  ui.pointer_x = bar.x + 1.0F;
  ui.pointer_y = bar.y + 300.0F;
  button(true);
  EXPECT_TRUE(std::holds_alternative<capture::DividerDrag>(ui.pointer.capture));
  button(false);
  clock.advance(milliseconds(200));
  button(true);
  button(false);
  EXPECT_NE(first_id(), left) << "the second press swapped the split";
  EXPECT_EQ(ui.focused_pane_id, left) << "a divider press focuses no pane";

  clock.advance(milliseconds(100));
  button(true);
  ASSERT_TRUE(std::holds_alternative<capture::DividerDrag>(ui.pointer.capture)) << "a third press drags again";
  const float ratio = ui.pane_root.split()->ratio;
  ui.pointer_x -= 200.0;
  EXPECT_TRUE(drag_update(ui, area.content));
  EXPECT_LT(ui.pane_root.split()->ratio, ratio);
  button(false);

  // A press inside the other pane focuses it; while the swap slides, the
  // panes are hit where they are drawn.
  const auto shown = pane_rect_of(layout_panes(ui, area.content), *right);
  ASSERT_TRUE(shown);
  ui.pointer_x = shown->x + 10.0F;
  EXPECT_TRUE(button(true));
  button(false);
  EXPECT_EQ(ui.focused_pane_id, *right);
}

TEST_F(PointerPressTest, TabsActivateAtReleaseCloseByTheirButtonAndTheEmptyStripActsAsTitleBar) {
  Pane& pane = focused_pane(ui);
  const PaneLayout layout = layout_panes(ui, area.content);
  const PaneRect& rect = layout.rects.front();
  const auto strip = [&] {
    const TabStripInsets insets = pane_strip_insets(layout, rect, area.window_width);
    return layout_tab_strip(tab_strip_tabs(pane), rect.rect.width, insets.left, insets.right);
  };
  const auto press_at = [&](float local_x, float local_y) {
    ui.pointer_x = rect.rect.x + local_x;
    ui.pointer_y = rect.rect.y + local_y;
    button(true);
    button(false);
    clock.advance(milliseconds(600));
  };
  const TabStripLayout one = strip();
  press_at(one.new_tab_x + 8.0F, one.new_tab_y + 11.0F);
  ASSERT_EQ(pane.tabs.size(), 2U);
  EXPECT_EQ(pane.active, 1U);

  const TabStripLayout two = strip();
  press_at(two.tabs[0].x + 10.0F, two.tabs[0].y + 11.0F);
  EXPECT_EQ(pane.active, 0U) << "a click on a tab activates it";
  press_at(two.tabs[0].x + two.tabs[0].width - 20.0F, two.tabs[0].y + 11.0F);
  EXPECT_EQ(pane.tabs.size(), 1U) << "the active tab's close button closes it";

  int drags = 0;
  int zooms = 0;
  hooks.start_window_drag = [&] { return ++drags > 0; };
  hooks.toggle_zoom = [&] { ++zooms; };
  const TabStripLayout last = strip();
  ui.pointer_x = rect.rect.x + last.new_tab_x + 60.0F;
  ui.pointer_y = rect.rect.y + 5.0F;
  // A quick click must not hand the window to the window manager: the move
  // would follow the pointer after the button is already up.
  button(true);
  button(false);
  EXPECT_FALSE(title_press_moved(ui, hooks.start_window_drag)) << "no press is held";
  EXPECT_EQ(drags, 0) << "a click alone starts no window move";
  clock.advance(milliseconds(200));
  button(true);
  button(false);
  EXPECT_EQ(zooms, 1) << "a double press on the empty strip zooms the window";

  clock.advance(milliseconds(600));
  button(true);
  ui.pointer_x += 3.0;
  ui.pointer_y += 3.0;
  EXPECT_FALSE(title_press_moved(ui, hooks.start_window_drag)) << "within the drag distance";
  EXPECT_EQ(drags, 0);
  ui.pointer_x += 3.0;
  EXPECT_TRUE(title_press_moved(ui, hooks.start_window_drag));
  EXPECT_TRUE(ui.pointer.title_drag_active);
  EXPECT_FALSE(title_press_moved(ui, hooks.start_window_drag)) << "one move per press";
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(zooms, 1);
}

// The open inline rename editor sees a press before the context menu and
// the pane: it keeps a press it takes, and one it lets go on (after its
// commit) still selects what lies under the pointer.
TEST_F(PointerPressTest, TheInlineRenameEditorSeesAPressBeforeThePane) {
  ui.inline_rename = InlineRename{.editor = {}, .path = at("a/f1")};
  int asked = 0;
  std::optional<bool> answer = true;
  hooks.inline_rename = [&] {
    ++asked;
    return answer;
  };
  bool menu_pressed = false;
  hooks.menu_open = [] { return true; };
  hooks.press_on_menu = [&] { menu_pressed = true; };
  const std::optional<std::string> cursor = tab().cursor;
  click_row(2);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(menu_pressed);
  EXPECT_EQ(tab().cursor, cursor);

  hooks.menu_open = [] { return false; };
  answer = std::nullopt;
  click_row(2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(tab().cursor, at("a/f2"));

  // Without an editor the hook is not asked.
  ui.inline_rename.reset();
  click_row(3);
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

// A press away from the open editor commits the rename and then does what
// it does anywhere: the renamed item is not selected over its outcome.
TEST_F(PointerPressTest, APressThatCommitsARenameKeepsItsOwnOutcome) {
  text::FontContext fonts = text::testing::pinned_fonts();
  hooks.inline_rename = [&]() -> std::optional<bool> {
    commit_inline_rename(ui, ctx, fonts, RenamedItemMark::cursor_only);
    return std::nullopt;
  };
  // f1 is the cursor item, renamed in turn to each of these names.
  const auto rename_f1_to = [&](const std::string& name) {
    dir.write("a/f1", "x");
    ui::restart_listing(tab(), ctx);
    tab().selection.clear();
    tab().cursor = at("a/f1");
    ASSERT_TRUE(begin_inline_rename(ui, at("a/f1"), fonts));
    ui.inline_rename->editor.field.text = name;
  };

  // A click on the blank area below the rows: nothing is selected, and
  // the renamed item keeps the cursor.
  rename_f1_to("g1");
  point_at_row(12);
  button(true);
  button(false);
  clock.advance(milliseconds(600));
  EXPECT_FALSE(ui.inline_rename);
  EXPECT_EQ(tab().cursor, at("a/g1"));
  EXPECT_EQ(selected_names(), std::set<std::string>{});

  // A Control click on another item selects that item alone.
  rename_f1_to("g2");  // rows: sub f1→g2 f2 f3 f4 g1 → sub f2 f3 f4 g1 g2
  click_row(2, kCtrl);
  EXPECT_EQ(selected_names(), std::set<std::string>{"f3"});

  // A plain click only moves the cursor there; a renamed item that was
  // selected stays selected under its new name.
  rename_f1_to("g3");
  tab().selection = {at("a/f1"), at("a/f2")};
  click_row(3);
  EXPECT_EQ(tab().cursor, at("a/f4"));
  EXPECT_EQ(selected_names(), (std::set<std::string>{"f2", "g3"}));
}

// With the batch-rename bar open on the pane a press on a details row only
// hands its item to the bar: no cursor move, selection change or drag.
TEST_F(PointerPressTest, ARowPressHandsItsItemToTheBatchRenameBar) {
  text::FontContext fonts = text::testing::pinned_fonts();
  tab().selection = {at("a/f1"), at("a/f2")};
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  const std::optional<std::string> cursor = tab().cursor;
  point_at_row(2);
  button(true);
  EXPECT_EQ(ui.batch_rename->row_edit_request, std::optional<std::string>("f2"));
  EXPECT_FALSE(capture_active(ui.pointer.capture));
  button(false);
  EXPECT_EQ(tab().cursor, cursor);
  EXPECT_EQ(selected_names(), (std::set<std::string>{"f1", "f2"}));
  // Not handed: an item the batch leaves out.
  ui.batch_rename->row_edit_request.reset();
  click_row(3);
  EXPECT_FALSE(ui.batch_rename->row_edit_request);
}

}  // namespace
}  // namespace quorin::ui
