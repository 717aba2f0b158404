/*
 * Tests previews that follow a pane group of another window, using fake windows that count their
 * redraws. A test builds its windows with make, adds previews or splits panes, then calls
 * update_follow_state, which compares all windows and writes each one's follow_state and the
 * previews' numbers and chip labels. Menus need a further step: a request left on a window is
 * turned into rows by build_follow_menu. A follow stores a window's serial (11, 12, …), while
 * labels show its place (1, 2, …).
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/fake_window_system.h"
#include "app/follow/follow_across_windows.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_build.h"
#include "i18n/language.h"
#include "ui/window/follow/follow_menu_input.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/window/frame/link_rings.h"
#include "ui/window/palette_services/window_relayout.h"
#include "ui/window/hover/update_hover.h"
#include "ui/window/window_start.h"

namespace quorin::app {
namespace {

using testing::fake_window;
using testing::make_app;

// A follow of pane `pane` in the window with serial `serial`; the tests also use it as the
// expected value after a menu choice or a restore.
fs::PreviewFollow remote(std::uint64_t serial, std::uint32_t pane) {
  fs::PreviewFollow f;
  f.kind = fs::PreviewFollow::Kind::Group;
  f.pane_id = pane;
  f.remote_window = serial;
  return f;
}

// Windows on folders of their own, serials 11, 12, …, 800 × 600 each.
class FollowAcross : public quorin::testing::UiWindowTest {
 protected:
  // Replaces the whole app, so it comes first in a test, before any helper that indexes a window.
  void make(std::size_t count) {
    std::vector<platform::WindowId> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(static_cast<platform::WindowId>(i + 1));
    app = make_app(ids);
    app.tab_context = ctx;
    ui::complete_tab_context(app.tab_context, app.fonts);  // labels get shapes
    dir.write("f/a.txt", "a");
    for (std::size_t i = 0; i < count; ++i) {
      AppWindow& w = *app.windows[i];
      w.ui = ui::new_ui_state(ctx, at("f"), [] {}, 800.0F);
      // Serials from 11 stay apart from the window ids and shown numbers, which both start at 1,
      // so mixing them up fails an expectation.
      w.ui.window_serial = 11 + i;
      w.width = 800;
      w.height = 600;
    }
  }

  ui::UiState& ui_of(std::size_t i) { return app.windows[i]->ui; }
  // A running total since the window was made, so tests either zero it first or compare it with an
  // earlier reading.
  int redraws(std::size_t i) { return fake_window(*app.windows[i]).redraws; }

  // Splits a window's pane `pane` (side by side or stacked); gives the new
  // pane's id.
  std::uint32_t split(std::size_t window, std::uint32_t pane, ui::SplitDirection direction) {
    ui::UiState& ui = ui_of(window);
    // The result is dereferenced unchecked: `pane` must be an id present in this window's tree.
    return *ui::split_pane(ui.pane_root, pane, direction, ui.next_pane_id, 800.0F, ctx);
  }

  // Opens a preview tab following `follow` in the window's first pane.
  fs::PreviewView& add_preview(std::size_t window, fs::PreviewFollow follow) {
    ui::Pane& pane = ui::first_leaf(ui_of(window).pane_root);
    // The tab goes in behind the window's folder tab, so the first preview of a pane has index 1,
    // the tab index used in the expectations below.
    pane.tabs.push_back(ui::new_preview_tab(ctx, std::move(follow)));
    pane.active = pane.tabs.size() - 1;
    return *pane.tabs.back().preview;
  }

  // Moves window `window`'s pointer onto the badge of its group `pane` (or
  // off every badge) and lets the window's hover follow.
  void point_at_badge(std::size_t window, std::optional<std::uint32_t> pane) {
    ui::UiState& ui = ui_of(window);
    const ui::PaneArea area{.content = ui::Rect{0, 0, 800, 600}, .window_width = 800, .window_height = 600};
    const ui::PaneLayout layout = ui::layout_panes(ui, area.content);
    // The middle of the window is the place off every badge, used as it is when no pane is given.
    ui.pointer_x = 400.0;
    ui.pointer_y = 300.0;
    if (pane) {
      const ui::PaneRect* at = ui::pane_rect_in(layout, *pane);
      // A failed ASSERT leaves only this helper, not the test that called it; it also needs the
      // helper to return void.
      ASSERT_NE(at, nullptr);
      const auto badge = ui::pane_badge_rect(layout, ui::pane_strip_insets(layout, *at, 800).left);
      ASSERT_TRUE(badge) << "the badge shows";
      // The badge's rectangle is relative to its pane, so the pane's origin is added, and half the
      // size leads to the centre.
      ui.pointer_x = at->rect.x + badge->x + badge->width / 2.0F;
      ui.pointer_y = at->rect.y + badge->y + badge->height / 2.0F;
    }
    // Only this window's hover changes here; other windows learn of it at the next
    // update_follow_state.
    ui::update_hover(ui, area, 0, ui::TabContext{});
  }

  std::vector<std::string> menu_rows(std::size_t window) {
    std::vector<std::string> rows;
    for (const ui::FollowMenuItem& item : ui_of(window).follow_menu.items) rows.push_back(item.label.text);
    return rows;
  }

  App app = make_app({});
};

TEST_F(FollowAcross, WithoutRemoteFollowsNothingIsNumberedAndNothingRedraws) {
  make(3);
  add_preview(1, fs::PreviewFollow{});  // follows the focus
  update_follow_state(app);             // shapes the chip once
  // Drops the redraws of the first update, so the second one is counted from 0.
  for (std::size_t i = 0; i < 3; ++i) fake_window(*app.windows[i]).redraws = 0;
  update_follow_state(app);
  for (std::size_t i = 0; i < 3; ++i) {
    // Following the focus names no other window, so every state still equals a default one.
    EXPECT_EQ(ui_of(i).follow_state, ui::FollowState{}) << i;
    EXPECT_EQ(redraws(i), 0) << i;
  }
}

TEST_F(FollowAcross, APreviewFollowingAnotherWindowsGroupNumbersBothAndTakesItsItem) {
  make(2);
  // Serial 11 is the first window and 1 is the id of its only pane.
  fs::PreviewView& preview = add_preview(1, remote(11, 1));
  update_follow_state(app);
  EXPECT_EQ(ui_of(0).follow_state.followed_groups, std::vector<std::uint32_t>{1});
  EXPECT_TRUE(ui_of(1).follow_state.followed_groups.empty());
  // One remote follow is enough to number both windows, the follower as well as the followed.
  EXPECT_EQ(ui_of(0).follow_state.window_number, 1u);
  EXPECT_EQ(ui_of(1).follow_state.window_number, 2u);
  EXPECT_TRUE(ui_of(1).follow_state.any_remote);
  EXPECT_EQ(preview.remote_window_number, 1u);
  EXPECT_EQ(preview.remote_group_number, 1u);
  EXPECT_EQ(ui::first_leaf(ui_of(1).pane_root).tabs.back().preview_chip_label.text,
            "◈ Following window 1 · group 1");
  EXPECT_EQ(redraws(0), 1);
  EXPECT_EQ(redraws(1), 1);
  update_follow_state(app);
  EXPECT_EQ(redraws(0), 1) << "nothing changed: no second redraw";
  EXPECT_EQ(redraws(1), 1);

  // The followed group goes: the preview keeps nothing and numbers 0, and
  // only its window redraws.
  ui::first_leaf(ui_of(0).pane_root).id = 99;
  // With the id now 99, no pane of the first window matches the followed id 1, just as if the
  // group had been closed.
  update_follow_state(app);
  EXPECT_EQ(preview.remote_window_number, 0u);
  EXPECT_EQ(preview.remote_group_number, 0u);
  EXPECT_FALSE(preview.taken_item);
  EXPECT_EQ(redraws(1), 2);
}

TEST_F(FollowAcross, TheMenuListsOwnGroupsThenEveryOtherWindowsThenFocusAndPin) {
  make(3);
  split(0, 1, ui::SplitDirection::SideBySide);  // window 1: two groups
  add_preview(1, fs::PreviewFollow{});
  update_follow_state(app);
  // The request holds the id of the pane whose preview wants the menu; building the menu clears
  // it.
  ui_of(1).follow_menu_request = ui::first_leaf(ui_of(1).pane_root).id;
  build_follow_menu(app);
  EXPECT_FALSE(ui_of(1).follow_menu_request);
  ASSERT_TRUE(ui_of(1).follow_menu.open);
  EXPECT_EQ(menu_rows(1), (std::vector<std::string>{"Follow group 1", "Follow window 1 · group 1",
                                                     "Follow window 1 · group 2", "Follow window 3 · group 1",
                                                     "Follow focus", "Pin current file"}));
  const auto& items = ui_of(1).follow_menu.items;
  // Row 0 is the window's own group, rows 1 to 3 are the other windows' groups, row 4 is the focus
  // and row 5 the pin.
  EXPECT_TRUE(items[4].selected) << "it follows the focus now";
  EXPECT_FALSE(items[5].enabled) << "no file shown: nothing to pin";

  // Choosing a remote row makes the preview follow that group.
  ui_of(1).follow_menu.hovered = 3;
  // Row 3 names window 3's group, so the update carries the hover over to that window as its
  // highlighted group.
  update_follow_state(app);
  EXPECT_EQ(ui_of(2).follow_state.highlight_group, ui::first_leaf(ui_of(2).pane_root).id);
  const ui::Rect r = ui::follow_menu_rect(ui_of(1).follow_menu, 800.0F, 600.0F);
  // Rows are 24 px high below a 4 px inset: 4 + 72 + 12 = 88 px under the menu's top is the middle
  // of row 3.
  ui::press_follow_menu(ui_of(1), 800.0F, 600.0F, r.x + 20.0F, r.y + 4.0F + 24.0F * 3 + 12.0F);
  EXPECT_FALSE(ui_of(1).follow_menu.open);
  const fs::PreviewFollow& now = ui::first_leaf(ui_of(1).pane_root).tabs.back().preview->follow;
  EXPECT_EQ(now, remote(13, ui::first_leaf(ui_of(2).pane_root).id));
}

TEST_F(FollowAcross, OwnGroupsAreNumberedByPlaceOtherWindowsGroupsByTreeOrder) {
  make(2);
  const std::uint32_t right = split(0, 1, ui::SplitDirection::SideBySide);
  // Splitting pane 1 again puts the new pane right behind it in the tree, ahead of `right`, so
  // tree order and order by place differ.
  const std::uint32_t below = split(0, 1, ui::SplitDirection::Stacked);  // tree order: 1, below, right
  for (std::size_t w : {0u, 1u}) {
    add_preview(w, fs::PreviewFollow{});
  }
  update_follow_state(app);
  for (std::size_t w : {0u, 1u}) {
    ui_of(w).follow_menu_request = ui::first_leaf(ui_of(w).pane_root).id;
  }
  build_follow_menu(app);
  const auto& own = ui_of(0).follow_menu.items;
  ASSERT_GE(own.size(), 3u);
  EXPECT_EQ(own[1].pane_id, right) << "the upper right group is number 2 in its own window";
  EXPECT_EQ(own[2].pane_id, below);
  // Row 0 is this window's own group and row 1 is pane 1 of the first window, which leaves its
  // other two groups in rows 2 and 3.
  const auto& other = ui_of(1).follow_menu.items;
  ASSERT_GE(other.size(), 4u);
  EXPECT_EQ(other[2].pane_id, below) << "another window counts groups in tree order";
  EXPECT_EQ(other[3].pane_id, right);
}

TEST_F(FollowAcross, RestoredRemoteFollowsResolveOrAreDropped) {
  make(3);
  add_preview(2, fs::PreviewFollow{});
  add_preview(1, fs::PreviewFollow{});
  const std::uint32_t pane2 = ui::first_leaf(ui_of(1).pane_root).id;
  const std::uint32_t pane3 = ui::first_leaf(ui_of(2).pane_root).id;
  // Restored follows name window and group by position, counted from 0: window 0, group 0 becomes
  // serial 11, pane 1.
  ui_of(1).pending_remote_follows = {{.tab_index = 1, .pane_id = pane2, .window_index = 0, .group_index = 0}};
  // Window 5 of 3, and a group window 1 does not have: dropped.
  ui_of(2).pending_remote_follows = {{.tab_index = 1, .pane_id = pane3, .window_index = 4, .group_index = 0},
                                     {.tab_index = 1, .pane_id = pane3, .window_index = 0, .group_index = 3}};
  resolve_remote_follows(app);
  EXPECT_EQ(ui::first_leaf(ui_of(1).pane_root).tabs[1].preview->follow, remote(11, 1));
  // A dropped entry leaves the tab the follow it already had, here the focus.
  EXPECT_EQ(ui::first_leaf(ui_of(2).pane_root).tabs[1].preview->follow, fs::PreviewFollow{});
  // The lists are emptied whether or not their entries resolved.
  EXPECT_TRUE(ui_of(1).pending_remote_follows.empty());
  EXPECT_TRUE(ui_of(2).pending_remote_follows.empty());
}

TEST_F(FollowAcross, AnOpenMenuTakesANewLanguage) {
  make(2);
  add_preview(1, fs::PreviewFollow{});
  update_follow_state(app);  // the preview's chip, and so its follow button
  ui_of(1).follow_menu_request = ui::first_leaf(ui_of(1).pane_root).id;
  build_follow_menu(app);
  ASSERT_TRUE(ui_of(1).follow_menu.open);
  // The language is shared by the whole process, so it is kept here and put back before the
  // checks: the ASSERT below can leave the test early.
  const i18n::Language before = i18n::current_language();
  i18n::set_language(i18n::Language{i18n::LanguageKind::De, 0});
  ui::relayout_all_texts(ui_of(1), app.fonts, ctx, 1.0F);
  const std::vector<std::string> rows = menu_rows(1);
  i18n::set_language(before);
  EXPECT_EQ(rows, (std::vector<std::string>{"Gruppe 1 folgen", "Fenster 1 · Gruppe 1 folgen", "Dem Fokus folgen",
                                            "Aktuelle Datei anheften"}));
  for (const ui::FollowMenuItem& item : ui_of(1).follow_menu.items) {
    ASSERT_TRUE(item.label.layout);
    // Text and shaped layout are stored separately; a label with new text but an old layout would
    // still draw the old words.
    EXPECT_EQ(item.label.layout->text, item.label.text) << "shaped from the new text";
  }
}

// The pointer on a followed group's badge in window 1 lights the previews
// following it in every other window; a badge nobody follows lights none.
TEST_F(FollowAcross, ABadgeFollowedFromElsewhereLightsItsFollowersThere) {
  make(3);
  const std::uint32_t other = split(0, 1, ui::SplitDirection::SideBySide);
  add_preview(1, remote(11, 1));
  const std::uint32_t follower = ui::first_leaf(ui_of(1).pane_root).id;
  update_follow_state(app);

  point_at_badge(0, 1);
  EXPECT_EQ(ui_of(0).hover.badge, 1u);
  const int before = redraws(1);
  update_follow_state(app);
  const ui::WindowGroup group{11, 1};
  EXPECT_FALSE(ui_of(0).follow_state.remote_hover) << "not in its own window";
  EXPECT_EQ(ui_of(1).follow_state.remote_hover, group);
  // The third window is told of the hovered group too, but no preview there follows it, so no tab
  // is ringed.
  EXPECT_EQ(ui_of(2).follow_state.remote_hover, group);
  EXPECT_EQ(redraws(1), before + 1);
  EXPECT_EQ(ui::ringed_tabs(ui_of(1)), (std::vector<ui::TabRef>{{follower, 1}}));
  EXPECT_TRUE(ui::ringed_tabs(ui_of(2)).empty());

  point_at_badge(0, other);
  update_follow_state(app);
  // Nobody follows `other`, so moving from badge to badge clears the earlier light.
  for (std::size_t w = 0; w < 3; ++w) EXPECT_FALSE(ui_of(w).follow_state.remote_hover) << w;
  EXPECT_TRUE(ui::ringed_tabs(ui_of(1)).empty());

  point_at_badge(0, 1);
  update_follow_state(app);
  point_at_badge(0, std::nullopt);
  update_follow_state(app);
  EXPECT_FALSE(ui_of(1).follow_state.remote_hover) << "off the badge, the light goes";

  // A badge of the window itself lights the previews there that follow it.
  fs::PreviewFollow local;
  local.kind = fs::PreviewFollow::Kind::Group;
  local.pane_id = other;
  add_preview(0, local);
  point_at_badge(0, other);
  // No update_follow_state is needed in between: within one window the rings come from its own
  // hover.
  EXPECT_EQ(ui::ringed_tabs(ui_of(0)), (std::vector<ui::TabRef>{{1, 1}}));
}

}  // namespace
}  // namespace quorin::app
