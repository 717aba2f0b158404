/*
 * Drives a drag of a quick-bar item from press to release and checks the order of the stored
 * items. The fixture stores a bar of four tools, builds it and clears the unsaved flag;
 * press_quick_bar_item then arms a capture, move_to feeds drag_update, and release hands the
 * fixture's services to drag_finish. A release either stores a new order, counts as a click or
 * changes nothing. Dragging over a folder item also opens and closes that folder's drop-down.
 * Positions are read from the bar as last built, so a changed order needs rebuild before the cells
 * match it again.
 */
#include "ui/window/drag/quick_bar_item_drag.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/config/config_ini.h"
#include "store/quickbar/quick_bar_lines.h"
#include "store/settings/settings_signals.h"
#include "store/settings_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/input/drag_motion.h"
#include "ui/window/input/pointer_release.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "text/shape_text.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_paint.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

constexpr float kBarDragWidth = 900.0F;

store::QuickBarItem command(const char* id) { return store::QuickBarCommand{id}; }

// A bar of four tools, two of them commands (which a press can drag),
// stored and built as a window shows it.
class QuickBarItemDrag : public store::SettingsTest {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui;
  std::vector<std::size_t> clicked;
  // activate just notes the cell, which is how a test tells a click from a drag.
  QuickBarReleaseServices services{.window_width = kBarDragWidth,
                                   .activate = [this](QuickBarHitKind, std::size_t cell) {
                                     clicked.push_back(cell);
                                     return true;
                                   },
                                   .open_at_pointer = {}};

  void SetUp() override {
    store::SettingsTest::SetUp();
    store::QuickBarSettings s;
    s.labels = store::QuickBarLabels::text;
    s.items = {store::Action::NewTab, command("a"), command("b"), store::Action::Refresh};
    ASSERT_TRUE(store::set_quick_bar_settings(s));
    rebuild();
    // Storing the bar marks the settings as unsaved; the flag is cleared here so that later checks
    // see the effect of the release alone.
    store::exchange_settings_dirty(false);
  }

  // Has to follow a change to the stored items, since rect_of and the cell numbers come from the
  // bar built here.
  void rebuild() {
    rebuild_quick_bar(ui.quick_bar, QuickBarSources{store::quick_bar_settings(), {}, {}, {}}, fonts,
                      current_quick_bar_metrics());
  }

  Rect rect_of(std::size_t cell) const {
    for (const auto& item : window_quick_bar_layout(ui, kBarDragWidth).items) {
      if (item.cell == cell) return item.rect;
    }
    ADD_FAILURE() << "cell " << cell << " not laid out";
    return {};
  }

  void move_to(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    drag_update(ui, Rect{0, 0, kBarDragWidth, 600});
  }

  bool release() {
    ReleaseServices release;
    release.quick_bar = services;
    return drag_finish(ui, ui::TabContext{}, PaneArea{.content = Rect{0, 0, kBarDragWidth, 600}}, release);
  }

  std::vector<store::QuickBarItem> stored() const { return store::quick_bar_settings().items; }
};

TEST_F(QuickBarItemDrag, DraggedPastTheLastToolItMovesThereAndIsSaved) {
  // Both rectangles are taken before the drag, while the drawn order still equals the stored one;
  // they are the reference for the landing position below.
  const Rect a = rect_of(1);
  const Rect last = rect_of(3);
  press_quick_bar_item(ui, window_quick_bar_layout(ui, kBarDragWidth), 1, a.x + 3, a.y + 4);
  move_to(a.x + 5, a.y + 4);
  EXPECT_FALSE(std::get<capture::QuickBarItemDrag>(ui.pointer.capture).started) << "within the drag distance";
  move_to(last.x + last.width - 1, a.y + 4);
  EXPECT_TRUE(std::get<capture::QuickBarItemDrag>(ui.pointer.capture).started);
  EXPECT_TRUE(animate_quick_bar_slides(ui, kBarDragWidth, 0.016F));
  ASSERT_TRUE(ui.quick_bar.slide.has_value()) << "the others start sliding";

  EXPECT_TRUE(release());
  EXPECT_TRUE(clicked.empty());
  // The item a leaves cell 1 for the end, and b and Refresh each move one cell left.
  EXPECT_EQ(stored(), (std::vector<store::QuickBarItem>{store::Action::NewTab, command("b"), store::Action::Refresh,
                                                        command("a")}));
  EXPECT_TRUE(store::settings_dirty()) << "the new order is written with config.ini";
  const std::string saved = store::format_config();
  const auto line_of = [&](const char* id) { return saved.find(store::quick_bar_item_text(command(id))); };
  ASSERT_NE(line_of("a"), std::string::npos);
  // find returns npos, the largest value, when nothing matches, so a missing b fails this
  // comparison too and needs no check of its own.
  EXPECT_LT(line_of("b"), line_of("a")) << "config.ini holds the new order";
  // The moved item glides from where it was drawn into its new place.
  ASSERT_TRUE(ui.quick_bar.slide.has_value());
  const auto home = std::ranges::find(*ui.quick_bar.slide, std::size_t{3}, &QuickBarSlidePos::cell);
  ASSERT_NE(home, ui.quick_bar.slide->end());
  // The pointer was let go 1 pixel inside the last tool's right edge and held the item 3 pixels
  // from its left edge, so unbounded it would start at that right edge minus 4. It is clamped
  // instead, so that its own right edge meets the edge of the last tool.
  EXPECT_FLOAT_EQ(home->x, last.x + last.width - a.width) << "held within the tools";

  rebuild();
  // The limit of 200 frames turns a slide that never ends into a failed check below instead of a
  // hang.
  for (int frame = 0; frame < 200 && animate_quick_bar_slides(ui, kBarDragWidth, 0.016F); ++frame) {
  }
  EXPECT_FALSE(ui.quick_bar.slide.has_value()) << "the slides end once everything arrived";
}

TEST_F(QuickBarItemDrag, ReleasesThatMoveNothing) {
  const std::vector<store::QuickBarItem> before = stored();
  const Rect a = rect_of(1);
  const Rect b = rect_of(2);
  struct Case {
    const char* name;
    float x, y;
    std::vector<std::size_t> clicked;
  };
  // Both slot cases stop one pixel short of a middle: left of a's own middle, and left of b's.
  // Either way a would be put back between NewTab and b, so the order stays.
  for (const Case& c : {Case{"a press that never moved is a click", a.x + 4, a.y + 4, {1}},
                        Case{"dropped on its own slot", a.x + a.width / 2 - 1, a.y + 4, {}},
                        Case{"dropped on the slot right after it", b.x + b.width / 2 - 1, a.y + 4, {}},
                        Case{"dropped far below the bar", a.x + 3, 400, {}}}) {
    clicked.clear();
    press_quick_bar_item(ui, window_quick_bar_layout(ui, kBarDragWidth), 1, a.x + 3, a.y + 4);
    move_to(a.x + 3, 300);  // far enough to start, except for the click
    if (c.clicked.empty()) {
      move_to(c.x, c.y);
    } else {
      // The move to y = 300 has already started the drag, so the click case arms a fresh,
      // unstarted capture and then moves a single pixel.
      ui.pointer.capture = capture::QuickBarItemDrag{.item = 1, .press_x = a.x + 3, .press_y = a.y + 4};
      move_to(c.x, c.y);
    }
    EXPECT_TRUE(release()) << c.name;
    EXPECT_EQ(clicked, c.clicked) << c.name;
    EXPECT_EQ(stored(), before) << c.name;
    EXPECT_FALSE(store::settings_dirty()) << c.name;
    EXPECT_FALSE(capture_active(ui.pointer.capture)) << c.name;
  }
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

// A dragged item over a folder item opens that folder's drop-down (its
// entries' labels shaped), keeps it over the drop-down, and closes it
// anywhere else.
TEST_F(QuickBarItemDrag, AFolderItemOpensItsDropDownUnderADrag) {
  // The fixture doesn't set up the bookmark store, so the test empties it before and after its own
  // use.
  store::replace_bookmark_store({});
  std::uint32_t folder = 0;
  {
    const store::LockedBookmarkStore bm = store::lock_bookmark_store();
    folder = *store::create_bookmark_folder(*bm, "Work", std::nullopt);
    store::add_bookmark_to_folder(*bm, "/srv/work/plans", folder);
  }
  store::QuickBarSettings s = store::quick_bar_settings();
  s.items = {command("a"), store::QuickBarFolder{folder}};
  ASSERT_TRUE(store::set_quick_bar_settings(s));
  rebuild();
  // Work holds one entry, so opening its drop-down is expected to shape one label, and the count
  // must still be 1 after the next move.
  int shaped = 0;
  const ui::LabelShaper shape = [&](std::string_view text) {
    ++shaped;
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
  };
  const auto drag_to = [&](float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    return drag_update(ui, Rect{0, 0, kBarDragWidth, 600}, shape);
  };
  const Rect a = rect_of(0);
  const Rect work = rect_of(1);
  press_quick_bar_item(ui, window_quick_bar_layout(ui, kBarDragWidth), 0, a.x + 3, a.y + 4);
  // Forty pixels down is far enough to start the drag but not over the folder item, so no
  // drop-down may open.
  drag_to(a.x + 3, a.y + 40);
  EXPECT_FALSE(ui.quick_bar.dropdown);
  drag_to(work.x + work.width / 2, work.y + work.height / 2);
  ASSERT_TRUE(ui.quick_bar.dropdown);
  EXPECT_EQ(ui.quick_bar.dropdown->cell, 1U);
  ASSERT_EQ(ui.quick_bar.dropdown->entries.size(), 1U);
  EXPECT_EQ(ui.quick_bar.dropdown->entries[0].path, std::optional<std::string>{"/srv/work/plans"});
  EXPECT_TRUE(ui.shared_labels.cache.contains(quick_bar_entry_label_key(ui.quick_bar.dropdown->entries[0])));
  drag_to(work.x + work.width / 2 + 1, work.y + work.height / 2);
  EXPECT_EQ(shaped, 1) << "opened once, not again on each move";
  const std::optional<Rect> list = quick_bar_dropdown_rect(ui.quick_bar, window_quick_bar_layout(ui, kBarDragWidth),
                                                           kBarDragWidth, current_quick_bar_metrics());
  ASSERT_TRUE(list);
  drag_to(list->x + 5, list->y - 1);
  EXPECT_TRUE(ui.quick_bar.dropdown) << "kept open in the gap above its list";
  drag_to(list->x + list->width / 2, list->y + list->height / 2);
  EXPECT_TRUE(ui.quick_bar.dropdown) << "kept open over its list";
  drag_to(a.x + 3, 500);
  EXPECT_FALSE(ui.quick_bar.dropdown);
  store::replace_bookmark_store({});
}

}  // namespace
}  // namespace quorin::ui
