#include "ui/chrome/sidebar/sidebar_press_drag.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/layouts/shared_layouts.h"
#include "store/menus/menu_customization.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/window/input/pointer_dispatch.h"
#include "ui/window/input/pointer_release.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/chrome/sidebar/panel_tab_drag.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/chrome/sidebar/layout_row_drag.h"
#include "fs/locations/location.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/chrome/sidebar/bookmark_drop.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/overlays/menus/row_menu_openers.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/window/input/sidebar_press_release.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/window/input/sidebar_press.h"
#include "ui/window/drag/sidebar_drag_marks.h"
#include "ui/window/drag/sidebar_drop_slots.h"
#include "ui/window/drag/drag_cancel.h"
#include "ui/window/input/drag_motion.h"
#include "store/themes/theme_palette.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;
using namespace std::chrono_literals;

// An open sidebar in a 1280 x 800 window with tags "A" and "B" (B a child
// of A, shown open) and two bookmarks, pressed, moved and released through
// the sidebar's own press, move and release steps.
class SidebarPressDrag : public quorin::testing::UiWindowTest {
 protected:
  SidebarPressDrag() {
    store::reset_tag_store_for_tests();
    store::replace_bookmark_store({});
    dir.mkdir("one");
    dir.mkdir("two");
    store::change_tags([&](store::TagStore& t) {
      const std::uint64_t revision = t.revision;
      t = store::TagStore{};  // none of the tags a new store starts with
      t.revision = revision + 1;
      a = store::create_tag(t, "A", {});
      b = store::create_tag(t, "B", {});
      c = store::create_tag(t, "C", {});
      store::set_tag_parent(t, b, a);
    });
    {
      const store::LockedBookmarkStore bm = store::lock_bookmark_store();
      store::add_bookmark_to_folder(*bm, at("one"), std::nullopt);
      store::add_bookmark_to_folder(*bm, at("two"), std::nullopt);
    }
    open_window(dir.path().string(), 1280.0F);
    *ui.sidebar = new_sidebar(fonts);
    s().focus.open = true;
    s().show_progress = 1;
    refresh_tag_rows(s(), fonts);
    rebuild_bookmark_rows(s(), fonts);
  }
  ~SidebarPressDrag() override {
    store::reset_tag_store_for_tests();
    store::replace_bookmark_store({});
  }

  Sidebar& s() { return *ui.sidebar; }
  SidebarFrame frame() { return sidebar_frame(s(), current_sidebar_metrics(), 1280, 800); }
  std::size_t section(SidebarSectionKind kind) { return *section_index_of(s(), kind); }
  Rect row(SidebarSectionKind kind, std::size_t r) { return *row_rect(frame(), section(kind), r); }
  std::optional<bool> press(float x, float y) { return press_sidebar(ui, ctx, fonts, 1280, 800, x, y); }
  std::optional<bool> move(float x, float y) { return sidebar_press_drag_moved(s(), frame(), x, y); }
  std::optional<bool> release() { return sidebar_press_drag_released(ui, ctx, fonts, area, now); }
  // A press and release on the middle of a row, `later` after the last one.
  void click(SidebarSectionKind kind, std::size_t r, std::chrono::milliseconds later) {
    now += later;
    const Rect at = row(kind, r);
    press(at.x + at.width / 2, at.y + at.height / 2);
    release();
  }
  std::vector<std::uint32_t> root_order() {
    return store::read_tags([](const store::TagStore& t) {
      std::vector<const store::Tag*> roots;
      for (const store::Tag& tag : t.tags) {
        if (!tag.parent) roots.push_back(&tag);
      }
      std::ranges::sort(roots, {}, &store::Tag::order);
      std::vector<std::uint32_t> ids;
      for (const store::Tag* tag : roots) ids.push_back(tag->id);
      return ids;
    });
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  std::chrono::steady_clock::time_point now{};
  PaneArea area{Rect{300, 40, 980, 760}, 1280, 800};
  std::uint32_t a = 0, b = 0, c = 0;
};

TEST_F(SidebarPressDrag, ABookmarkRowActsOnReleaseAndAMoveUnderFivePixelsIsStillAClick) {
  const Rect one = row(Bookmarks, 0);
  EXPECT_EQ(press(one.x + 20, one.y + 5), std::optional<bool>{false});
  EXPECT_NE(active_tab(focused_pane(ui)).location, at("one"));  // nothing yet
  EXPECT_EQ(move(one.x + 23, one.y + 8), std::optional<bool>{false});  // under 5 px is not yet a drag
  EXPECT_EQ(release(), std::optional<bool>{true});
  EXPECT_EQ(active_tab(focused_pane(ui)).location, at("one"));
  EXPECT_FALSE(release());  // nothing armed any more
}

TEST_F(SidebarPressDrag, ASecondClickWithin450MsOpensTheRenameOrTheTagEditor) {
  struct Case {
    SidebarSectionKind kind;
    std::chrono::milliseconds gap;
    bool opens;
  };
  for (const Case k : {Case{Bookmarks, 400ms, true}, Case{Bookmarks, 500ms, false}, Case{Tags, 400ms, true},
                       Case{Tags, 500ms, false}}) {
    close_sidebar_editors(s());
    s().click_record.reset();
    click(k.kind, 0, 1000ms);
    click(k.kind, 0, k.gap);
    const bool open = k.kind == Bookmarks ? s().bookmark_rename.has_value() : s().tag_editor.has_value();
    EXPECT_EQ(open, k.opens) << static_cast<int>(k.kind) << " " << k.gap.count();
  }
  // Clicks on two different rows are two clicks.
  close_sidebar_editors(s());
  click(Bookmarks, 0, 1000ms);
  click(Bookmarks, 1, 100ms);
  EXPECT_FALSE(s().bookmark_rename);
}

TEST_F(SidebarPressDrag, ATagDropsBeforeIntoOrAfterByWhereInTheRowItIsLet) {
  // Rows: A, B (child of A), C. C is dragged onto A's row.
  const Rect c_row = row(Tags, 2);
  const Rect a_row = row(Tags, 0);
  struct Case {
    float fraction;
    std::optional<TagDropKind> kind;
  };
  const float x = c_row.x + c_row.width / 2;
  for (const Case k : {Case{0.1F, TagDropKind::Before}, Case{0.5F, TagDropKind::Into}, Case{0.9F, TagDropKind::After}}) {
    press(x, c_row.y + c_row.height / 2);
    move(x, a_row.y + k.fraction * a_row.height);
    ASSERT_TRUE(s().row_drag && s().row_drag->started);
    ASSERT_TRUE(s().row_drag->tag_drop);
    EXPECT_EQ(s().row_drag->tag_drop->kind, k.kind) << k.fraction;
    s().row_drag.reset();
  }
  press(x, c_row.y + c_row.height / 2);
  move(x, a_row.y + 2);
  release();
  EXPECT_EQ(root_order(), (std::vector<std::uint32_t>{c, a}));
}

TEST_F(SidebarPressDrag, ATagDraggedOntoItsOwnChildHasNoTarget) {
  const Rect a_row = row(Tags, 0);
  const Rect b_row = row(Tags, 1);
  const float x = a_row.x + a_row.width / 2;
  press(x, a_row.y + a_row.height / 2);
  move(x, b_row.y + b_row.height / 2);
  ASSERT_TRUE(s().row_drag && s().row_drag->started);
  EXPECT_FALSE(s().row_drag->tag_drop);
  release();
  EXPECT_FALSE(store::read_tags([&](const store::TagStore& t) { return store::find_tag(t.tags, a)->parent; }));
}

TEST_F(SidebarPressDrag, ABookmarkDraggedBelowTheOtherMovesAfterIt) {
  const Rect one = row(Bookmarks, 0);
  const Rect two = row(Bookmarks, 1);
  press(one.x + 30, one.y + one.height / 2);
  move(two.x + 30, two.y + two.height * 0.9F);
  release();
  const store::LockedBookmarkStore bm = store::lock_bookmark_store();
  std::vector<store::Bookmark> sorted = bm->bookmarks;
  std::ranges::sort(sorted, {}, &store::Bookmark::order);
  ASSERT_EQ(sorted.size(), 2U);
  EXPECT_EQ(sorted[0].path, at("two"));
}

TEST_F(SidebarPressDrag, AFavouriteFromTheQuickBarFindsTheBookmarksTabOrARowSlot) {
  const DraggedBookmarkItem item{.path = at("elsewhere"), .folder = std::nullopt};
  const SidebarFrame f = frame();
  const std::size_t p = panel_of_section(s(), section(Bookmarks));
  const float header = *panel_header_top(f, p);
  for (const PanelTab& tab : scrolled_panel_tabs(f, p)) {
    if (tab.section != section(Bookmarks)) continue;
    const auto slot = sidebar_bookmark_slot(s(), item, f.metrics, 1280, 800, tab.x + tab.width / 2, header + 10);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->top_level);
  }
  const Rect two = row(Bookmarks, 1);
  const auto slot = sidebar_bookmark_slot(s(), item, f.metrics, 1280, 800, two.x + 20, two.y + two.height * 0.9F);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->row, (BookmarkDropTarget{BookmarkDropZone::After, 1}));
  EXPECT_FALSE(sidebar_bookmark_slot(s(), item, f.metrics, 1280, 800, 900, 400));  // over the panes
}

TEST_F(SidebarPressDrag, ASectionTabLetGoOverTheSidebarDocksThereAndCloses) {
  Pane& pane = focused_pane(ui);
  pane.tabs.push_back(ui::new_sidebar_section_tab(ctx, sidebar_section_slot(Tags)));
  const std::size_t before = pane.tabs.size();
  const std::size_t panels = s().panels.size();
  // The middle of the Bookmarks panel: merged into it, or a new panel by it.
  const SidebarFrame f = frame();
  const std::size_t p = panel_of_section(s(), section(Bookmarks));
  const Rect books = panel_frame_rect(f, p);
  const PanelRect span = *panel_rect(f, p);
  ui.pointer_x = books.x + books.width / 2;
  ui.pointer_y = f.rect.y + (span.top + span.bottom) / 2;
  ui.pointer.capture = capture::TabMove{.tab_index = before - 1, .pane_id = pane.id, .started = true};
  drag_finish(ui, ctx, PaneArea{Rect{300, 40, 980, 760}, 1280, 800}, ReleaseServices{});
  EXPECT_EQ(focused_pane(ui).tabs.size(), before - 1);
  const bool merged = panel_of_section(s(), section(Tags)) == panel_of_section(s(), section(Bookmarks));
  EXPECT_TRUE(merged || s().panels.size() != panels);
}

TEST_F(SidebarPressDrag, TheSplitterStopsAtTheNeighboursMinimumAndTheFitButtonTogglesBack) {
  const SidebarFrame f = frame();
  ASSERT_GE(f.spans.size(), 2U);
  const float gap_y = f.rect.y + (f.spans[0].bottom + f.spans[1].top) / 2;
  ASSERT_TRUE(arm_sidebar_press_drag(s(), SidebarHit{.kind = SidebarHit::PanelDivider, .first = 0}, f, 100, gap_y));
  move(100, 5000);  // far past the lower panel
  release();
  const SidebarFrame after = frame();
  EXPECT_NEAR(after.spans[1].bottom - after.spans[1].top, min_panel_height(after.metrics), 1.0F);

  const std::size_t upper = f.spans[0].panel;
  const float before = s().panels[upper].weight;
  ASSERT_TRUE(press_panel_fit(s(), frame(), 0));
  ASSERT_TRUE(s().weight_anim);
  s().panels[upper].weight = s().weight_anim->end;
  s().panels[f.spans[1].panel].weight = s().weight_anim->sum - s().weight_anim->end;
  s().weight_anim.reset();
  EXPECT_NE(s().panels[upper].weight, before);
  ASSERT_TRUE(press_panel_fit(s(), frame(), 0));  // it fits now: back to the earlier share
  ASSERT_TRUE(s().weight_anim);
  EXPECT_NEAR(s().weight_anim->end, before, 1e-4F);
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;

std::vector<std::string> layout_names() {
  return store::read_layouts([](const store::LayoutLibrary& l) {
    std::vector<std::string> names;
    for (const store::LayoutEntry& e : l.entries) names.push_back(e.unnamed ? "(scene)" : e.name);
    return names;
  });
}

// Layouts "L1", "L2", "L3" and the unsaved-scene entry, shown in the
// Layouts section; no layout active, so a "(Current Layout)" row follows.
class SidebarLayoutRowDrag : public SidebarPressDrag {
 protected:
  SidebarLayoutRowDrag() {
    store::reset_layouts_for_tests();
    store::change_layouts([](store::LayoutLibrary& l) {
      for (const char* name : {"L1", "L2", "L3"}) store::add_layout(l, name, {});
      store::store_unnamed_snapshot(l, {});
    });
    show_section_kind(s(), Layouts);
    refresh_layout_rows(s(), fonts, std::nullopt);
  }
  ~SidebarLayoutRowDrag() override { store::reset_layouts_for_tests(); }
  // Presses the middle of `from` and lets go `rows` row heights lower.
  void drag(std::size_t from, float rows, float wiggle = 0) {
    const Rect r = row(Layouts, from);
    press(r.x + 30, r.y + r.height / 2);
    move(r.x + 30 + wiggle, r.y + r.height / 2 + rows * r.height + wiggle);
    release();
  }
};

TEST_F(SidebarLayoutRowDrag, ARowDraggedMovesItsLayoutToTheSlotUnderThePointerWithinTheSavedOnes) {
  struct Case {
    std::size_t from;
    float rows;
    std::vector<std::string> order;
  };
  for (const Case& k : {Case{0, 2, {"L2", "L3", "L1", "(scene)"}},  // down two slots
                        Case{2, -1, {"L2", "L1", "L3", "(scene)"}},  // up one
                        Case{1, 10, {"L2", "L3", "L1", "(scene)"}},  // never past the saved layouts
                        Case{2, -10, {"L1", "L2", "L3", "(scene)"}}}) {
    drag(k.from, k.rows);
    EXPECT_EQ(layout_names(), k.order) << k.from << " " << k.rows;
    EXPECT_TRUE(store::layouts_dirty());
    EXPECT_EQ(s().sections[section(Layouts)].rows[0].label.text, layout_names()[0]) << "rows rebuilt";
  }
}

// While L1 is held two slots lower, L2 and L3 ease up into the slots it
// left (part of the way after one frame, there after a few) while L1
// stays under the pointer; after the drop the rows settle and the slide
// ends.
TEST_F(SidebarLayoutRowDrag, TheOtherRowsSlideAsideWhileARowIsDragged) {
  const std::size_t layouts = section(Layouts);
  const auto natural = [&](std::size_t r) { return row_offset_in_section(s(), layouts, r, frame().metrics); };
  const Rect r0 = row(Layouts, 0);
  press(r0.x + 30, r0.y + r0.height / 2);
  move(r0.x + 30, r0.y + r0.height / 2 + 2 * r0.height);
  ASSERT_TRUE(s().row_drag && s().row_drag->started);
  EXPECT_TRUE(slide_layout_rows(s(), frame(), 0.016F, true));
  const std::vector<float>& slide = *s().layout_row_slide;
  EXPECT_FLOAT_EQ(slide[0], s().row_drag->layout_offset) << "the held row is not eased";
  EXPECT_LT(slide[1], natural(1));
  EXPECT_GT(slide[1], natural(0)) << "eased, not jumping";
  for (int i = 0; i < 60 && slide_layout_rows(s(), frame(), 0.016F, true); ++i) {
  }
  EXPECT_FLOAT_EQ((*s().layout_row_slide)[1], natural(0));
  EXPECT_FLOAT_EQ((*s().layout_row_slide)[2], natural(1));
  release();
  EXPECT_EQ(layout_names()[2], "L1");
  for (int i = 0; i < 60 && slide_layout_rows(s(), frame(), 0.016F, true); ++i) {
  }
  EXPECT_FALSE(s().layout_row_slide) << "dropped once settled";
}

TEST_F(SidebarLayoutRowDrag, AMoveUnderFivePixelsIsAClickAndTheSceneAndCurrentRowsDoNotDrag) {
  drag(0, 0, 3);
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"L1", "L2", "L3", "(scene)"}));
  EXPECT_FALSE(s().row_drag);

  for (const std::size_t fixed : {std::size_t{3}, std::size_t{4}}) {  // scene row, "(Current Layout)" row
    const Rect r = row(Layouts, fixed);
    press(r.x + 30, r.y + r.height / 2);
    EXPECT_FALSE(s().row_drag) << fixed;
    release();
  }
}

// Forty tags overflow the Tags panel, which gets a vertical scrollbar.
class SidebarScrollbarDrag : public SidebarPressDrag {
 protected:
  SidebarScrollbarDrag() {
    store::change_tags([](store::TagStore& t) {
      for (int i = 0; i < 40; ++i) store::create_tag(t, "T" + std::to_string(i), {});
    });
    refresh_tag_rows(s(), fonts);
    panel = panel_of_section(s(), section(Tags));
  }
  ScrollbarRects bar() { return *vertical_scrollbar(frame(), panel); }
  float scroll() { return panel_scroll(frame(), panel); }
  std::size_t panel = 0;
};

TEST_F(SidebarScrollbarDrag, TheThumbFollowsThePointerAndPinsAtEitherEnd) {
  const ScrollbarRects start = bar();
  const float overflow = panel_vertical_overflow(frame(), panel);
  ASSERT_GT(overflow, 0.5F);
  const float x = start.thumb.x + 3;
  const float free = start.track.height - start.thumb.height;
  EXPECT_EQ(press(x, start.thumb.y + 4), std::optional<bool>{true});  // on the thumb: held where pressed
  EXPECT_NEAR(scroll(), 0, 0.01F);
  EXPECT_EQ(move(x, start.thumb.y + 4 + free / 2), std::optional<bool>{true});
  EXPECT_NEAR(scroll(), overflow / 2, 0.5F);
  move(x, start.thumb.y + 4 + 5000);
  EXPECT_NEAR(scroll(), overflow, 0.01F);
  move(x, -5000);
  EXPECT_NEAR(scroll(), 0, 0.01F);
  EXPECT_EQ(release(), std::optional<bool>{true});
  EXPECT_FALSE(move(x, 400)) << "released: moves go elsewhere";

  // A press on the track below the thumb centres the thumb on the pointer at once.
  const float at = start.track.y + start.track.height - start.thumb.height;
  press(x, at);
  const ScrollbarRects now = bar();
  EXPECT_NEAR(now.thumb.y + now.thumb.height / 2, at, 0.5F);
  release();
}

// The tag menu of tag A's row, its entries pressed through the sidebar.
class SidebarTagMenuDrag : public SidebarPressDrag {
 protected:
  SidebarTagMenuDrag() {
    EXPECT_TRUE(open_tag_menu(s(), 0, fonts));
    rect = open_row_menu_rect(frame())->rect;
  }
  ~SidebarTagMenuDrag() override {
    store::update_customized_menu(store::MenuKind::sidebar_tag, [](store::CustomizedMenu& m) {
      m.order.clear();
      return true;
    });
  }
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const SidebarMenuEntry& e : s().tag_menu->entries) out.emplace_back(e.key);
    return out;
  }
  // The point `dy` px below the middle of menu row `entry`.
  float row_y(std::size_t entry, float dy = 0) { return rect.y + 5 + 26 * static_cast<float>(entry) + 13 + dy; }
  void let_go(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    release();
  }
  Rect rect{};
};

TEST_F(SidebarTagMenuDrag, ADraggedEntryMovesAndItsOrderIsKeptForTheNextOpening) {
  const std::vector<std::string> before = keys();
  ASSERT_GE(before.size(), 3U);
  const float x = rect.x + 20;
  press(x, row_y(0));
  EXPECT_EQ(move(x, row_y(0, 3)), std::optional<bool>{false});  // within 4 px
  EXPECT_EQ(move(x, row_y(2)), std::optional<bool>{true});
  let_go(x, row_y(2));
  const std::vector<std::string> after = keys();
  EXPECT_EQ(after[2], before[0]);
  EXPECT_EQ(after[0], before[1]);
  EXPECT_FALSE(s().tag_rename) << "a drag runs no entry";
  ASSERT_TRUE(open_tag_menu(s(), 0, fonts));
  EXPECT_EQ(keys(), after);
}

TEST_F(SidebarTagMenuDrag, WithTheDragLockOnOrALetGoOffTheRowNothingMovesOrRuns) {
  const std::vector<std::string> before = keys();
  const float x = rect.x + 20;
  store::menu_drag_lock.set(true);
  press(x, row_y(0));
  EXPECT_FALSE(move(x, row_y(2))) << "the move goes on to the hover";
  let_go(x, row_y(2));
  store::menu_drag_lock.set(false);
  EXPECT_EQ(keys(), before);
  // Pressed near a row's lower edge and let go 3 px lower, on the next row.
  press(x, row_y(1, 11));
  let_go(x, row_y(1, 14));
  EXPECT_EQ(keys(), before);
  EXPECT_FALSE(s().tag_rename);
}

TEST_F(SidebarTagMenuDrag, AnEntryPressedAndLetGoOnItselfRuns) {
  std::size_t entry = 0;
  for (; entry < s().tag_menu->entries.size(); ++entry) {
    if (s().tag_menu->entries[entry].action == static_cast<std::uint8_t>(TagMenuAction::Rename)) break;
  }
  ASSERT_LT(entry, s().tag_menu->entries.size());
  const float x = rect.x + 20;
  press(x, row_y(entry));
  move(x + 2, row_y(entry, 2));
  let_go(x + 2, row_y(entry, 2));
  EXPECT_TRUE(s().tag_rename);
}

// The Tags section's own tab in its panel's header, at the tab's middle.
class SidebarPanelTabDrag : public SidebarPressDrag {
 protected:
  std::pair<float, float> tab_middle(SidebarSectionKind kind) {
    const SidebarFrame f = frame();
    const std::size_t p = panel_of_section(s(), section(kind));
    for (const PanelTab& tab : scrolled_panel_tabs(f, p)) {
      if (tab.section == section(kind)) return {tab.x + tab.width / 2, *panel_header_top(f, p) + 10};
    }
    ADD_FAILURE() << "no tab";
    return {0, 0};
  }
};

TEST_F(SidebarPanelTabDrag, ATabDraggedOntoAnotherPanelDocksThere) {
  const auto [x, y] = tab_middle(Tags);
  const SidebarFrame f = frame();
  const std::size_t p = panel_of_section(s(), section(Bookmarks));
  ASSERT_NE(p, panel_of_section(s(), section(Tags)));
  const Rect books = panel_frame_rect(f, p);
  const PanelRect span = *panel_rect(f, p);
  const float to_x = books.x + books.width / 2;
  const float to_y = f.rect.y + (span.top + span.bottom) / 2;
  EXPECT_EQ(press(x, y), std::optional<bool>{false});
  EXPECT_EQ(move(x + 3, y), std::optional<bool>{false});  // under 5 px: no drag yet
  EXPECT_FALSE(s().tab_drag);
  EXPECT_EQ(move(to_x, to_y), std::optional<bool>{true});
  ASSERT_TRUE(s().tab_drag && s().tab_drag->target);
  const std::size_t panels = s().panels.size();
  EXPECT_EQ(release(), std::optional<bool>{true});
  EXPECT_FALSE(s().tab_drag);
  const bool merged = panel_of_section(s(), section(Tags)) == panel_of_section(s(), section(Bookmarks));
  EXPECT_TRUE(merged || s().panels.size() != panels);
}

TEST_F(SidebarPanelTabDrag, WhileTheFilterHoldsTextOrWithoutAMoveAPressIsAClick) {
  s().filter.query = "a";
  auto [x, y] = tab_middle(Tags);
  press(x, y);
  EXPECT_FALSE(s().panel_tab_press);
  EXPECT_FALSE(move(x, y + 100));
  release();

  s().filter.query = " ";  // blank: the drag is armed, and without a move it is the tab's click
  const std::size_t p = panel_of_section(s(), section(Bookmarks));
  s().panels[p].collapsed = true;
  std::tie(x, y) = tab_middle(Bookmarks);
  press(x, y);
  EXPECT_TRUE(s().panel_tab_press);
  EXPECT_TRUE(s().panels[p].collapsed) << "nothing happens before the release";
  release();
  EXPECT_FALSE(s().panels[p].collapsed) << "the click opened the panel";
}

// A tab carried over another panel's strip opens a gap there: that
// panel's first tab eases right by the carried tab's width (at once with
// animations off) while the carried tab's own panel closes up.
TEST_F(SidebarPanelTabDrag, TheOtherTabsSlideAsideToShowWhereTheDraggedOneLands) {
  const std::size_t p = panel_of_section(s(), section(Bookmarks));
  const std::vector<PanelTab> before = scrolled_panel_tabs(frame(), p);
  ASSERT_FALSE(before.empty());
  const SidebarSectionKind first = s().sections[before.front().section].kind;
  const auto [x, y] = tab_middle(Tags);
  press(x, y);
  move(before.front().x + 1, *panel_header_top(frame(), p) + 10);
  ASSERT_TRUE(s().tab_drag && s().tab_drag->target);
  ASSERT_EQ(s().tab_drag->target->kind, SectionDropTarget::Kind::TabStrip);
  ASSERT_EQ(s().tab_drag->target->position, 0U);
  const auto at = [&] { return (*s().tab_drag_x)[static_cast<std::size_t>(first)]; };
  EXPECT_TRUE(slide_panel_tabs(s(), frame(), 0.016F, true));
  const float width = dragged_tab_rect(frame()).width;
  EXPECT_GT(at(), before.front().x);
  EXPECT_LT(at(), before.front().x + width) << "eased, not jumping";
  EXPECT_TRUE(slide_panel_tabs(s(), frame(), 0.016F, false));
  EXPECT_GT(at(), before.front().x + width);
  EXPECT_FALSE(slide_panel_tabs(s(), frame(), 0.016F, true)) << "settled";
  release();
  EXPECT_FALSE(slide_panel_tabs(s(), frame(), 0.016F, true));
  EXPECT_FALSE(s().tab_drag_x);
}

// A panel tab carried onto the panes and let go: in the middle of a pane
// holding only the start page it replaces that page; on the pane's right
// band it opens in a new pane beside. Either way the receiving pane takes
// the focus and the section leaves this window's sidebar until no tab
// shows it any more.
TEST_F(SidebarPanelTabDrag, ATabLetGoOverAPaneOpensThereAndLeavesTheSidebar) {
  Pane& first = focused_pane(ui);
  first.tabs[0] = ui::file_tab_from_session(ctx, fs::welcome_location());
  const std::uint32_t start = first.id;
  struct Case {
    const char* name;
    float fx;  // across the pane area
    bool new_pane;
  };
  const fs::Location tags = fs::sidebar_section_location(sidebar_section_slot(Tags));
  for (const Case& c : {Case{"middle", 0.5F, false}, Case{"right band", 0.95F, true}}) {
    SCOPED_TRACE(c.name);
    s().hidden_here.clear();
    const auto [x, y] = tab_middle(Tags);
    press(x, y);
    const float to_x = area.content.x + c.fx * area.content.width;
    const float to_y = area.content.y + area.content.height / 2;
    move(to_x, to_y);
    ui.pointer_x = to_x;
    ui.pointer_y = to_y;
    EXPECT_TRUE(follow_panel_tab_over_panes(ui, ctx, area));
    ASSERT_TRUE(ui.drag_label);
    EXPECT_EQ(release(), std::optional<bool>{true});
    EXPECT_FALSE(ui.drag_label);
    EXPECT_FALSE(s().tab_drag);
    const Pane& receiver = focused_pane(ui);
    EXPECT_EQ(receiver.id != start, c.new_pane);
    EXPECT_EQ(active_tab(receiver).location, tags);
    EXPECT_FALSE(section_is_shown(s(), Tags));
    EXPECT_TRUE(s().session_dirty);
  }
  const Pane& kept = *find_pane(ui.pane_root, start);
  ASSERT_EQ(kept.tabs.size(), 1U) << "the start page went, the first drop's tab stays";
  EXPECT_EQ(kept.tabs[0].location, tags);

  EXPECT_EQ(collect_window_hosted_panels(ui, {}), HostedChange::none) << "tabs still show the section";
  walk_panes(ui.pane_root, [&](Pane& pane) {
    for (Tab& tab : pane.tabs) tab.location = at("one");
  });
  EXPECT_EQ(collect_window_hosted_panels(ui, {}), HostedChange::all);
  EXPECT_TRUE(section_is_shown(s(), Tags)) << "back once no tab shows it";
}

// A drag that a menu, the bookmark form or the bookmarks pop-up takes the
// release of, or that loses the window's focus, ends with the panels as
// they were at the press and no label left behind.
TEST_F(SidebarPanelTabDrag, AnAbandonedDragLeavesThePanelsAsTheyWere) {
  const auto kinds = [&] {
    std::vector<SidebarSectionKind> out;
    for (const SidebarSection& sec : s().sections) out.push_back(sec.kind);
    for (const SidebarPanel& p : s().panels) out.push_back(static_cast<SidebarSectionKind>(p.section_count));
    return out;
  };
  const std::vector<SidebarSectionKind> before = kinds();
  const SidebarFrame f = frame();
  const std::size_t p = panel_of_section(s(), section(Bookmarks));
  const Rect books = panel_frame_rect(f, p);
  const PanelRect span = *panel_rect(f, p);
  PointerDispatchServices services;
  services.release.sidebar_released = [&] { return release(); };
  for (const bool through_overlay : {false, true}) {
    const auto [x, y] = tab_middle(Tags);
    press(x, y);
    move(books.x + books.width / 2, f.rect.y + (span.top + span.bottom) / 2);
    ASSERT_TRUE(s().tab_drag && s().tab_drag->target);
    ASSERT_TRUE(set_drag_label(ui, "Tags", ctx, 10, 10));
    if (through_overlay) {
      ui.bookmark_form.open = true;
      EXPECT_TRUE(dispatch_pointer_released(ui, ctx, area, services));
      ui.bookmark_form.open = false;
    } else {
      EXPECT_TRUE(abandon_panel_tab_drag(ui));
    }
    EXPECT_FALSE(s().panel_tab_press || s().tab_drag || ui.drag_label);
    EXPECT_EQ(kinds(), before);
    EXPECT_FALSE(abandon_panel_tab_drag(ui));
    EXPECT_EQ(release(), std::nullopt);
  }
}

// While a tag row is dragged, the sidebar shows where it would land: a
// line along the target row's top or bottom, or the row filled for into.
TEST_F(SidebarPressDrag, ADraggedTagRowShowsItsDropPlaceWhileItMoves) {
  struct Case {
    float fraction;
    float y_offset;  // of the mark from the row's top, in row heights
    bool fill;
  };
  for (const Case& k : {Case{0.1F, 0.0F, false}, Case{0.5F, 0.0F, true}, Case{0.9F, 1.0F, false}}) {
    const Rect c_row = row(Tags, 2);
    press(c_row.x + 20, c_row.y + c_row.height / 2);
    const Rect target = row(Tags, 0);
    move(target.x + 20, target.y + target.height * k.fraction);
    gpu::FrameLayers layers(1280, 800);
    const SidebarPaintContext paint{.frame = frame(), .colours = sidebar_colours(store::theme_palette())};
    draw_sidebar_drag_marks(layers, paint, ui);
    ASSERT_EQ(layers.layers[1].rects.size(), 1U) << k.fraction;
    const gpu::RectInstance& mark = layers.layers[1].rects.front();
    const float expected = k.fill ? target.y : target.y + target.height * k.y_offset - 1;
    EXPECT_FLOAT_EQ(mark.y, expected) << k.fraction;
    EXPECT_EQ(mark.height > 2, k.fill) << k.fraction;
    EXPECT_FLOAT_EQ(mark.width, target.width) << k.fraction;
    s().row_drag.reset();
  }
}

// A section tab and a favourite off the quick bar keep, while they move,
// the same slot their release would use, and the sidebar shows it.
TEST_F(SidebarPressDrag, ADraggedSectionTabOrFavouriteKeepsItsSidebarSlotWhileItMoves) {
  const PaneArea area{Rect{300, 40, 980, 760}, 1280, 800};
  const auto marks_drawn = [&] {
    gpu::FrameLayers layers(1280, 800);
    const SidebarPaintContext paint{.frame = frame(), .colours = sidebar_colours(store::theme_palette())};
    draw_sidebar_drag_marks(layers, paint, ui);
    return layers.layers[1].rects.size();
  };
  Pane& pane = focused_pane(ui);
  pane.tabs.push_back(ui::new_sidebar_section_tab(ctx, sidebar_section_slot(Tags)));
  const std::size_t p = panel_of_section(s(), section(Bookmarks));
  const Rect books = panel_frame_rect(frame(), p);
  const PanelRect span = *panel_rect(frame(), p);
  ui.pointer_x = books.x + books.width / 2;
  ui.pointer_y = frame().rect.y + (span.top + span.bottom) / 2;
  ui.pointer.capture = capture::TabMove{.tab_index = pane.tabs.size() - 1, .pane_id = pane.id, .started = true};
  EXPECT_TRUE(drag_update(ui, area));
  const auto dock = section_dock_at(ui, area, pane.tabs.back().location, static_cast<float>(ui.pointer_x),
                                    static_cast<float>(ui.pointer_y));
  ASSERT_TRUE(dock && ui.pointer.companions.section_drop_slot);
  EXPECT_EQ(section_dock_of(*ui.pointer.companions.section_drop_slot).target, dock->target);
  EXPECT_GT(marks_drawn(), 0U);
  ui.pointer_x = 900;  // over the panes: no slot
  drag_update(ui, area);
  EXPECT_FALSE(ui.pointer.companions.section_drop_slot);
  EXPECT_EQ(marks_drawn(), 0U);
  ui.pointer.capture = DragCapture{};

  ui.quick_bar.items = {store::QuickBarBookmark{at("elsewhere")}};
  const Rect two = row(Bookmarks, 1);
  ui.pointer_x = two.x + 20;
  ui.pointer_y = two.y + two.height * 0.9F;
  ui.pointer.capture = capture::QuickBarItemDrag{.item = 0, .started = true};
  drag_update(ui, area);
  ASSERT_TRUE(ui.pointer.companions.bookmark_drop_slot);
  EXPECT_EQ(bookmark_slot_of(*ui.pointer.companions.bookmark_drop_slot).row,
            (BookmarkDropTarget{BookmarkDropZone::After, 1}));
  EXPECT_EQ(marks_drawn(), 1U);
  cancel_drag(ui);
  EXPECT_FALSE(ui.pointer.companions.bookmark_drop_slot);
}

}  // namespace
}  // namespace quorin::ui
