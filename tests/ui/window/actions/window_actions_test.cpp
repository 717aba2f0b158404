#include "ui/window/actions/window_action_runner.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/clock.h"

#include "fs/listing/child_load_job.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/folder_view_store.h"
#include "store/folder_views/folder_view_memory.h"
#include "fs/tabs/view_settings.h"
#include "i18n/text_lookup.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/actions/open_selection.h"
#include "ui/window/actions/view_mode_actions.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {
namespace {

// Budgets never run out on it: every result lands in one call.
const base::FakeClock frozen_clock;

using store::Action;
using enum ActionEffect;

// A window on folder "a" whose rows are: sub (holding x and y), f1, f2,
// f3, f4. Pages move two rows.
class WindowActionsTest : public quorin::testing::UiWindowTest {
 protected:
  WindowActionsTest() {
    store::reset_view_levels();
    store::reset_folder_views_for_tests();
    for (const char* name : {"a/f1", "a/f2", "a/f3", "a/f4", "a/sub/x", "a/sub/y"}) dir.write(name, "x");
    open_window(at("a"));
  }
  ~WindowActionsTest() override {
    store::reset_view_levels();
    store::reset_folder_views_for_tests();
  }

  // Runs the action; folder listings it starts run at once and land as a
  // frame would land them.
  ActionEffect run(Action action, const CursorMoveGeometry& geometry = CursorMoveGeometry{.page_rows = 2, .view = std::nullopt}) {
    const ActionEffect effect = run_window_action(ui, ctx, action, geometry, starters);
    land_child_chunks(ui, ctx, {}, frozen_clock);
    return effect;
  }
  // The focused pane laid out as a `width` x `height` pane.
  CursorMoveGeometry laid_out(float width, float height) {
    const PaneHeaderMetrics header = pane_header_metrics(tab_strip_metrics().height);
    return CursorMoveGeometry{.page_rows = 2,
                              .view = PaneViewGeometry{.pane = Rect{0.0F, 0.0F, width, height},
                                                       .header = header,
                                                       .bottom_band = 0.0F,
                                                       .split = split_preview_panel(tab(), header, width, height, 0.0F)}};
  }
  void put_cursor(std::string_view relative) { tab().cursor = at(relative); }
  // The selected names relative to the folder, in path order, joined by ' '.
  std::string selected() {
    std::string out;
    for (const auto& path : tab().selection) out += (out.empty() ? "" : " ") + path.substr(at("a/").size());
    return out;
  }
  std::vector<std::string> row_names() {
    std::vector<std::string> names;
    for (const auto& row : tab().rows) names.push_back(tab().entries[row.entry].name);
    return names;
  }

  LoadStarters starters{.child =
                            [this](std::uint64_t generation, fs::ChildLoadRequest request) {
                              fs::ChildLoadJob job;
                              job.path = std::move(request.path);
                              job.generation = generation;
                              job.cancel = std::move(request.cancel);
                              job.sender = ui.frame.loads.children;
                              fs::dir_load_job(std::move(job));
                            },
                        .listing = {}};
};

TEST_F(WindowActionsTest, RangeExtensionsFollowTheCursorFromTheAnchor) {
  put_cursor("a/f1");
  struct Step {
    Action action;
    const char* cursor;
    const char* selected;
    ActionEffect effect;
  };
  const std::vector<Step> steps = {
      {Action::ExtendSelectionDown, "f2", "f1 f2", Repaint},
      {Action::ExtendSelectionPageDown, "f4", "f1 f2 f3 f4", Repaint},
      {Action::ExtendSelectionPageDown, "f4", "f1 f2 f3 f4", None},  // at the end and nothing new
      {Action::ExtendSelectionDown, "f4", "f1 f2 f3 f4", Repaint},   // one-row steps always repaint
      {Action::ExtendSelectionFirst, "sub", "f1 sub", Repaint},       // across the anchor f1
      {Action::ExtendSelectionUp, "sub", "f1 sub", Repaint},
      {Action::ExtendSelectionLast, "f4", "f1 f2 f3 f4", Repaint},
      {Action::MoveFocusUp, "f3", "f1 f2 f3 f4", Repaint},          // a plain move keeps the selection...
      {Action::ExtendSelectionUp, "f2", "f1 f2 f3 f4", Repaint},    // ...but drops the anchor: f3 anchors anew
      {Action::ExtendSelectionPageUp, "sub", "f1 f2 f3 f4 sub", Repaint},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(store::action_name(step.action)) + " to " + step.cursor);
    EXPECT_EQ(run(step.action), step.effect);
    EXPECT_EQ(tab().cursor, at(std::string("a/") + step.cursor));
    EXPECT_EQ(selected(), step.selected);
  }
}

TEST_F(WindowActionsTest, CheckingTheCursorItemAndInvertingTheVisibleRows) {
  EXPECT_EQ(run(Action::ToggleCheck), None);  // no cursor item
  put_cursor("a/f2");
  EXPECT_EQ(run(Action::ToggleCheck), Repaint);
  EXPECT_EQ(selected(), "f2");
  EXPECT_EQ(tab().range_anchor, at("a/f2"));  // a Shift move extends from the checked item
  EXPECT_EQ(run(Action::InvertSelection), Repaint);
  EXPECT_EQ(selected(), "f1 f3 f4 sub");
  EXPECT_EQ(tab().range_anchor, std::nullopt);  // the flipped anchor is dropped
  EXPECT_EQ(run(Action::ToggleCheck), Repaint);
  EXPECT_EQ(selected(), "f1 f2 f3 f4 sub");
  EXPECT_EQ(run(Action::InvertSelection), Repaint);
  EXPECT_EQ(selected(), "");
}

TEST_F(WindowActionsTest, EscapeEndsADragThenClosesTheActivityPanelThenClearsTheSelection) {
  put_cursor("a/f1");
  run(Action::ExtendSelectionDown);
  ui.activity_panel_open = true;
  ui.pointer.capture = capture::SidebarWidth{};
  EXPECT_EQ(run(Action::CycleViewMode), None);  // views stay put while the pointer holds a drag
  EXPECT_EQ(run(Action::CancelOrClear), Repaint);
  EXPECT_FALSE(capture_active(ui.pointer.capture));
  EXPECT_TRUE(ui.activity_panel_open);
  EXPECT_EQ(selected(), "f1 f2");
  EXPECT_EQ(run(Action::CancelOrClear), Repaint);
  EXPECT_FALSE(ui.activity_panel_open);
  EXPECT_EQ(selected(), "f1 f2");
  EXPECT_EQ(run(Action::CancelOrClear), Repaint);
  EXPECT_EQ(selected(), "");
  EXPECT_FALSE(tab().range_anchor);
  EXPECT_EQ(run(Action::CancelOrClear), None);
}

TEST_F(WindowActionsTest, TheDetailsTreeOpensAFolderThenWalksIntoItAndBackOut) {
  put_cursor("a/sub");
  const std::vector<std::string> closed = {"sub", "f1", "f2", "f3", "f4"};
  const std::vector<std::string> open = {"sub", "x", "y", "f1", "f2", "f3", "f4"};
  struct TreeStep {
    Action action;
    const char* cursor;
    std::vector<std::string> rows;
    ActionEffect effect;
  };
  const std::vector<TreeStep> steps = {
      {Action::ExpandOrFirstChild, "a/sub", open, Repaint},    // lists and shows the children
      {Action::ExpandOrFirstChild, "a/sub/x", open, Repaint},  // already open: to its first child
      {Action::ExpandOrFirstChild, "a/sub/x", open, None},     // a file does not expand
      {Action::CollapseOrParent, "a/sub", open, Repaint},      // to the parent row
      {Action::CollapseOrParent, "a/sub", closed, Repaint},    // collapses
      {Action::CollapseOrParent, "a/sub", closed, None},       // top level: no parent row
  };
  for (const TreeStep& step : steps) {
    SCOPED_TRACE(std::string(store::action_name(step.action)) + " to " + step.cursor);
    EXPECT_EQ(run(step.action), step.effect);
    EXPECT_EQ(tab().cursor, at(step.cursor));
    EXPECT_EQ(row_names(), step.rows);
  }
  EXPECT_EQ(tab().rows[0].depth, 0U);
}

TEST_F(WindowActionsTest, AFolderThatCannotBeListedClosesAgainWithAToast) {
  put_cursor("a/sub");
  std::filesystem::remove_all(dir.path() / "a/sub");
  EXPECT_EQ(run(Action::ExpandOrFirstChild), Repaint);
  EXPECT_EQ(row_names(), (std::vector<std::string>{"sub", "f1", "f2", "f3", "f4"}));
  EXPECT_TRUE(tab().child_loads_in_flight.empty());
  EXPECT_FALSE(tab().expanded.contains(at("a/sub")));
  ASSERT_EQ(ui.toasts.toasts.size(), 1u);
  EXPECT_EQ(ui.toasts.toasts[0].message, i18n::tr(i18n::TextId::tab_missing_dir));
  // Not taken for an empty folder: the next try lists it again.
  EXPECT_EQ(run(Action::ExpandOrFirstChild), Repaint);
  EXPECT_EQ(ui.toasts.toasts.size(), 2u);
}

TEST_F(WindowActionsTest, AGroupedListHasNoTreeUnlessGroupsKeepIt) {
  put_cursor("a/sub");
  tab().group_by = fs::GroupBy::Type;
  store::group_keeps_tree.set(false);
  EXPECT_EQ(run(Action::ExpandOrFirstChild), None);
  store::group_keeps_tree.set(true);
  EXPECT_EQ(run(Action::ExpandOrFirstChild), Repaint);
  store::group_keeps_tree.set(false);
  EXPECT_EQ(run(Action::CollapseOrParent), None);
}

TEST_F(WindowActionsTest, LeftAndRightStepItemsInTheIconsAndGalleryViews) {
  tab().view_mode = fs::ViewMode::Icons;
  put_cursor("a/f1");
  tab().range_anchor = at("a/sub");
  EXPECT_EQ(run(Action::ExpandOrFirstChild, laid_out(800.0F, 600.0F)), Repaint);
  EXPECT_EQ(tab().cursor, at("a/f2"));
  EXPECT_EQ(tab().range_anchor, std::nullopt);  // a plain move never extends an old range
  EXPECT_EQ(run(Action::CollapseOrParent, laid_out(800.0F, 600.0F)), Repaint);
  EXPECT_EQ(tab().cursor, at("a/f1"));
  // A pane that is not laid out has no grid to move in.
  run(Action::ExpandOrFirstChild);
  EXPECT_EQ(tab().cursor, at("a/f1"));
  // In a grid one item wide and one cell high the step scrolls the item in.
  tab().list_scroll = 0.0F;
  for (int i = 0; i < 3; ++i) run(Action::ExpandOrFirstChild, laid_out(120.0F, 100.0F));
  EXPECT_EQ(tab().cursor, at("a/f4"));
  EXPECT_GT(tab().list_scroll, 0.0F);

  tab().view_mode = fs::ViewMode::Gallery;
  run(Action::CollapseOrParent);
  EXPECT_EQ(tab().gallery_target, 0.0F);  // kept at the first item
  for (int i = 0; i < 6; ++i) run(Action::ExpandOrFirstChild);
  EXPECT_EQ(tab().gallery_target, 4.0F);  // and at the last
}

TEST_F(WindowActionsTest, CyclingStepsTheZoomLevelsThenTheModeWithoutWrapping) {
  struct ViewStep {
    Action action;
    fs::ViewMode mode;
    std::uint16_t details_zoom;
    std::uint32_t icon_level;
    ActionEffect effect;
  };
  using enum fs::ViewMode;
  const std::vector<ViewStep> steps = {
      {Action::CycleViewMode, Details, 115, 0, Repaint},
      {Action::CycleViewMode, Details, 130, 0, Repaint},
      {Action::CycleViewMode, Icons, 130, 0, Repaint},  // the largest details zoom steps on to icons at level 0
      {Action::CycleViewMode, Icons, 130, 1, Repaint},
      {Action::CycleViewModeBack, Icons, 130, 0, Repaint},
      {Action::CycleViewModeBack, Details, 130, 0, Repaint},  // entered backwards at the largest level
      {Action::CycleViewModeBack, Details, 115, 0, Repaint},
      {Action::CycleViewModeBack, Details, 100, 0, Repaint},
      {Action::CycleViewModeBack, Columns, 100, 0, Repaint},
  };
  for (const ViewStep& step : steps) {
    SCOPED_TRACE(std::string(store::action_name(step.action)));
    EXPECT_EQ(run(step.action), step.effect);
    EXPECT_EQ(tab().view_mode, step.mode);
    EXPECT_EQ(tab().zoom_percent[fs::kDetailsZoomSlot], step.details_zoom);
    EXPECT_EQ(tab().icon_level, step.icon_level);
  }
  EXPECT_EQ(tab().zoom_percent[fs::kColumnsZoomSlot], 130);  // columns entered backwards at its largest level
  EXPECT_EQ(focused_pane(ui).view_change.progress, 0.0F);   // the mode change animates

  // At the last icon size there is nowhere further to go.
  tab().view_mode = Icons;
  tab().icon_level = static_cast<std::uint32_t>(store::view_levels(store::ViewLevelKind::Icons).size() - 1);
  EXPECT_EQ(run(Action::CycleViewMode), None);
  // The gallery is the first mode.
  tab().view_mode = Gallery;
  tab().zoom_percent[fs::kGalleryZoomSlot] = 100;
  EXPECT_EQ(run(Action::CycleViewModeBack), None);
}

TEST_F(WindowActionsTest, AViewChangeGoesWhereTheViewOwnershipSettingSays) {
  new_tab_here(window_panes(ui), ctx);  // two tabs on "a", the second active
  Pane& pane = focused_pane(ui);
  const auto modes = [&] { return std::pair(pane.tabs[0].view_mode, pane.tabs[1].view_mode); };
  using enum fs::ViewMode;

  store::view_ownership.set(3);  // each folder keeps its own view
  tab().zoom_percent[fs::kDetailsZoomSlot] = 130;
  run(Action::CycleViewMode);
  EXPECT_EQ(modes(), std::pair(Details, Icons));
  const auto remembered = fs::lookup_folder_view(at("a"));
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->view_mode, Icons);

  store::view_ownership.set(1);  // every tab of the pane
  run(Action::CycleViewModeBack);
  EXPECT_EQ(modes(), std::pair(Details, Details));

  // A preview tab takes no view changes.
  pane.tabs[1].preview = std::make_unique<fs::PreviewView>();
  EXPECT_EQ(run(Action::CycleViewMode), None);
}

TEST_F(WindowActionsTest, TheFolderPickersPaneHasNoGalleryAndKeepsItsChangesToItself) {
  ui.picker = PickerPane{.pane = new_pane(99, ui::file_tab_from_session(ctx, at("a")), 400.0F), .view_rect = {}};
  Tab& picker_tab = active_tab(ui.picker->pane);
  picker_tab.view_mode = fs::ViewMode::Columns;
  EXPECT_FALSE(cycle_view_mode(ui, 99, -1));  // the gallery before the columns is skipped
  EXPECT_TRUE(cycle_view_mode(ui, 99, 1));    // zoom 115
  EXPECT_TRUE(cycle_view_mode(ui, 99, 1));    // zoom 130
  EXPECT_TRUE(cycle_view_mode(ui, 99, 1));
  EXPECT_EQ(picker_tab.view_mode, fs::ViewMode::Details);
  EXPECT_EQ(tab().view_mode, fs::ViewMode::Details);
  EXPECT_EQ(tab().zoom_percent[fs::kColumnsZoomSlot], 100);  // the window's own tab was not touched
  EXPECT_FALSE(cycle_view_mode(ui, 12345, 1));                // no such pane
}

TEST_F(WindowActionsTest, TheSearchModeActionsSwitchTheModeOrBackToPlainAndFilterAgain) {
  struct ModeCase {
    std::uint8_t before;
    Action action;
    std::uint8_t after;
  };
  const std::vector<ModeCase> cases = {
      {0, Action::SearchModeGlob, 1}, {1, Action::SearchModeGlob, 0}, {2, Action::SearchModeGlob, 1},
      {0, Action::SearchModeRegex, 2}, {2, Action::SearchModeRegex, 0}, {1, Action::SearchModeRegex, 2},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(std::string(store::action_name(c.action)) + " from " + std::to_string(c.before));
    store::search_mode.set(c.before);
    store::exchange_settings_dirty(false);
    EXPECT_EQ(run(c.action), Repaint);
    EXPECT_EQ(store::search_mode(), c.after);
    EXPECT_TRUE(store::settings_dirty());
  }

  // A tab with filter text is filtered again under the new mode: "f?" is a
  // fuzzy text in plain mode and a pattern of two characters as a wildcard.
  store::search_mode.set(0);
  tab().filter_field.text = tab().filter_text = "f?";
  run(Action::SearchModeGlob);
  EXPECT_EQ(row_names(), (std::vector<std::string>{"f1", "f2", "f3", "f4"}));
  run(Action::SearchModeRegex);  // "f?" as an expression: an optional f, found in every name
  EXPECT_EQ(row_names().size(), 5U);
}

TEST_F(WindowActionsTest, PanelTogglesFlipTheirFlags) {
  const bool hidden = tab().preview_hidden;
  EXPECT_EQ(run(Action::TogglePreview), Repaint);
  EXPECT_NE(tab().preview_hidden, hidden);
  EXPECT_EQ(run(Action::ToggleSidebar), Repaint);
  EXPECT_FALSE(ui.sidebar->focus.open);
  EXPECT_EQ(run(Action::ToggleActivity), Repaint);
  EXPECT_TRUE(ui.activity_panel_open);
  EXPECT_EQ(run(Action::ToggleActivity), Repaint);
  EXPECT_FALSE(ui.activity_panel_open);
}

TEST_F(WindowActionsTest, SelectedFoldersOpenAsNewTabsAndFilesDoNot) {
  EXPECT_EQ(run(Action::OpenInNewTab), None);
  tab().selection = {at("a/sub"), at("a/f1")};
  EXPECT_EQ(run(Action::OpenInNewTab), Repaint);
  Pane& pane = focused_pane(ui);
  ASSERT_EQ(pane.tabs.size(), 2U);
  EXPECT_EQ(pane.active, 0U);  // opened in the background
  EXPECT_EQ(pane.tabs[1].location, at("a/sub"));
}

TEST_F(WindowActionsTest, TheMouseHistoryButtonsWaitForAnOpenMenu) {
  put_cursor("a/sub");
  open_selection(ui, ctx, {});
  ui.context_menu.open = true;
  EXPECT_EQ(run(Action::GoBackAlt), None);
  EXPECT_EQ(tab().location, at("a/sub"));
  ui.context_menu.open = false;
  ui.pointer.delayed_folder_press = DelayedFolderPress{.path = at("a/sub"), .due = {}};
  EXPECT_EQ(run(Action::GoBackAlt), Repaint);
  EXPECT_FALSE(ui.pointer.delayed_folder_press);  // the slow second click no longer starts a rename
  EXPECT_EQ(tab().location, at("a"));
  EXPECT_EQ(run(Action::GoForwardAlt), Repaint);
  EXPECT_EQ(tab().location, at("a/sub"));
}

TEST_F(WindowActionsTest, ActionsOfOtherPartsAreLeftToThem) {
  for (const Action action : {Action::TogglePalette, Action::FocusFilter, Action::FocusSidebarSearch,
                              Action::EditPath, Action::WheelZoomUi, Action::WheelCycleView, Action::WheelScrollH,
                              Action::PrimaryClick}) {
    SCOPED_TRACE(std::string(store::action_name(action)));
    EXPECT_EQ(run(action), NotHandled);
  }
}

}  // namespace
}  // namespace quorin::ui
