/*
 * Moving the pointer over a window's parts must yield the right tip, and these tests also check
 * when that calls for a repaint. A test takes its target from the same layout functions the window
 * uses, and move_to passes the point to update_hover. The outcome is left in ui.hover, either as a
 * tip, a few small numbers that chrome_tip_label turns into text, or as a tooltip that carries its
 * own lines. State changed by a test shows up in ui.hover only after the next move.
 */
#include "ui/window/state/hover_tip.h"

#include <gtest/gtest.h>

#include <string>

#include "fs/locations/location.h"
#include "support/ui_window_fixture.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/chrome/topband/top_band.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/window/tooltips/chrome_tip_text.h"
#include "ui/window/hover/gallery_hover.h"
#include "ui/window/hover/hover_tip_choice.h"
#include "ui/window/hover/update_hover.h"

namespace quorin::ui {
namespace {

constexpr float kTipWindowWidth = 1000.0F;
constexpr float kTipWindowHeight = 600.0F;

HoverTip made(std::uint8_t kind, std::uint8_t a = 0, std::uint64_t p = 0, std::uint64_t q = 0) {
  return HoverTip{.kind = kind, .a = a, .p = p, .q = q};
}

// Whether two tips differ depends on their kind, since each kind uses its own share of a, p and q.
// For kFolders, p tells whether the count in q matters: going from 12 to 13 is a change with p at
// 1 and none with p at 0. The anchor does not count, so a tip can follow the pointer without a
// repaint.
TEST(HoverTipChange, OnlyTheValuesAKindIsMadeOfCount) {
  struct Case {
    HoverTip old, next;
    bool changed;
  };
  HoverTip moved = made(tip_kind::kTabClose);
  moved.anchor = Rect{50, 50, 16, 22};
  const Case cases[] = {
      {HoverTip{}, HoverTip{}, false},
      {HoverTip{}, made(tip_kind::kTabNew), true},
      {made(tip_kind::kTabNew), HoverTip{}, true},
      {made(tip_kind::kTabNew), made(tip_kind::kTabClose), true},
      {made(tip_kind::kTabClose), moved, false},  // only the anchor moved
      {made(tip_kind::kFolders, 1, 1, 12), made(tip_kind::kFolders, 1, 1, 13), true},
      {made(tip_kind::kFolders, 1, 0, 12), made(tip_kind::kFolders, 1, 0, 13), false},  // no count shown
      {made(tip_kind::kFolders, 1, 1, 12), made(tip_kind::kFolders, 0, 1, 12), true},
      {made(tip_kind::kFindCount, 2), made(tip_kind::kFindCount, 1), true},
      {made(tip_kind::kNavBack, 1), made(tip_kind::kNavBack, 2), false},  // kind 0 has no values
      {made(tip_kind::kHiddenItems, 0, 3), made(tip_kind::kHiddenItems, 0, 4), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tip_changed(c.old, c.next), c.changed) << int(c.old.kind) << " -> " << int(c.next.kind);
  }
  // Tooltips follow the same rule: other lines or a first appearance are changes, another anchor
  // alone is not.
  const HoverTooltip one{.lines = {"a"}};
  HoverTooltip elsewhere = one;
  elsewhere.anchor = Rect{1, 1, 1, 1};
  EXPECT_FALSE(tooltip_changed(one, elsewhere));
  EXPECT_TRUE(tooltip_changed(one, HoverTooltip{.lines = {"b"}}));
  EXPECT_TRUE(tooltip_changed(std::nullopt, one));
}

class HoverTipTest : public quorin::testing::UiWindowTest {
 protected:
  HoverTipTest() {
    for (int i = 0; i < 3; ++i) dir.mkdir("folder" + std::to_string(i));
    dir.write("file.txt", "x");
    open_window(dir.path().string(), kTipWindowWidth);
  }
  // The result is that of update_hover, true when the move calls for a repaint.
  bool move_to(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    return update_hover(ui, area, 0, ctx);
  }
  // This refreshes the layout member and returns a reference into it, so a later call replaces
  // what an earlier reference points to. Call it before using layout, which is empty until then.
  const PaneRect& rect() {
    layout = layout_panes(ui, area.content);
    return layout.rects.front();
  }
  // The panes fill the whole window here, with no band above them. A test that needs the band has
  // to move content down itself.
  PaneArea area{.content = Rect{0, 0, kTipWindowWidth, kTipWindowHeight},
                .window_width = static_cast<std::uint32_t>(kTipWindowWidth),
                .window_height = static_cast<std::uint32_t>(kTipWindowHeight)};
  PaneLayout layout;
};

TEST_F(HoverTipTest, FolderChipNamesItsCountAndAMoveWithinAsksNoRepaint) {
  // The count is set by hand and loading is switched off, so the result does not hang on how far
  // the folder has been read.
  tab().folder_count = 3;
  tab().loading = false;
  const PaneRect& r = rect();
  const ToolbarLayout l = pane_toolbar_layout(pane(), r.rect.width, r.rect.height);
  // The two moves below land 2 and 3 pixels into the chip, so it has to be wider than that for
  // both to hit it.
  ASSERT_GT(l.folder_chip_width, 4.0F);
  const float y = r.rect.y + l.button_y + 11;
  move_to(r.rect.x + l.folder_chip_x + 2, y);
  EXPECT_EQ(ui.hover.tip.kind, tip_kind::kFolders);
  EXPECT_EQ(ui.hover.tip.a, 1);
  EXPECT_EQ(ui.hover.tip.p, 1U);
  EXPECT_EQ(ui.hover.tip.q, 3U);
  EXPECT_FALSE(move_to(r.rect.x + l.folder_chip_x + 3, y));
}

TEST_F(HoverTipTest, CloseButtonNamesItselfAndTheTitleShowsTheTab) {
  const PaneRect& r = rect();
  const TabStripInsets insets = pane_strip_insets(layout, r, static_cast<std::uint32_t>(kTipWindowWidth));
  // The tab's rectangle is relative to the pane, so the pane's corner is added to reach window
  // coordinates.
  const Rect tab_at = *tab_rect(tab_strip_tabs(pane()), 0, r.rect.width, insets.left, insets.right, 0);
  const float y = r.rect.y + tab_at.y + 11;
  // A point 21 pixels in from the tab's right edge falls on the close button, and one 10 pixels in
  // from the left falls on the title. The button gives a tip without a tooltip and the title the
  // reverse.
  move_to(r.rect.x + tab_at.x + tab_at.width - 21, y);
  EXPECT_EQ(ui.hover.tip.kind, tip_kind::kTabClose);
  EXPECT_FALSE(ui.hover.tooltip.has_value());
  move_to(r.rect.x + tab_at.x + 10, y);
  EXPECT_FALSE(ui.hover.tip.shown());
  ASSERT_TRUE(ui.hover.tooltip.has_value());
  EXPECT_EQ(ui.hover.tooltip->lines.size(), 2U);
  EXPECT_EQ(ui.hover.tooltip->lines[1], dir.path().string());

  // A location the program names itself reads as its title, never as the
  // raw location text.
  ctx.tag_name = [](std::uint32_t id) { return id == 7 ? std::optional<std::string>("Work") : std::nullopt; };
  tab().location = fs::tag_location(7);
  move_to(r.rect.x + tab_at.x + 11, y);
  ASSERT_TRUE(ui.hover.tooltip.has_value());
  EXPECT_EQ(ui.hover.tooltip->lines[1], "Work");
}

TEST_F(HoverTipTest, SubfolderRowsOutsideTheShownTwelveGetNoTooltip) {
  SubfolderDropdown dropdown;
  dropdown.x = 40;
  for (int i = 0; i < 20; ++i) {
    dropdown.rows.push_back(SubfolderRow{.name = {}, .path = "/folder/" + std::to_string(i)});
  }
  // Twenty rows with twelve shown allow a first row of 20 - 12 = 8 at most, so 15 is pulled back
  // to 8. Row 7 is then just above the shown part, while 8 and 19 are its two ends.
  dropdown.first = 15;
  pane().subfolder_dropdown = dropdown;
  const PaneRect& r = rect();
  const PanePoint p{layout, r, static_cast<std::uint32_t>(kTipWindowWidth), 100, 100};
  for (const std::size_t row : {std::size_t{7}, std::size_t{8}, std::size_t{19}}) {
    // The hovered row is set directly and the choice is asked for without update_hover, so the
    // pointer at 100, 100 need not lie on the row.
    pane().header_hover = HeaderHover{.code = 8, .payload = row};
    const TipChoice choice = choose_hover_tips(ui, &pane(), &p, kTipWindowWidth, kTipWindowHeight, ui::TabContext{});
    EXPECT_EQ(choice.tooltip.has_value(), row >= 8) << row;
    if (choice.tooltip) {
      EXPECT_EQ(choice.tooltip->lines, std::vector<std::string>{"/folder/" + std::to_string(row)});
      const float top = pane_header_metrics(pane().tab_strip_height).tab_strip +
                        pane_header_metrics(pane().tab_strip_height).toolbar_row;
      // The anchor follows from the row and not from the pointer: row 8 sits 4 pixels below the
      // toolbar, and row 19 at 4 + 24 * 11 = 268.
      EXPECT_FLOAT_EQ(choice.tooltip->anchor.y - r.rect.y, top + 4 + 24 * static_cast<float>(row - 8));
    }
  }
}

// A header cell names its column (the name cell as "Name"), a row's check
// box names what a click there does, and that tip follows the pointer
// without asking for a repaint.
TEST_F(HoverTipTest, HeaderCellsAndTheRowCheckBoxNameThemselves) {
  tab().view_mode = fs::ViewMode::Details;
  const PaneRect& r = rect();
  const DetailsListGeometry g = details_list_geometry(pane(), r.rect.width, r.rect.height);
  // The name cell is tested by its offset from the margin; the front entry of this list is a
  // further column, and reading it needs a list that is not empty.
  ASSERT_FALSE(g.columns.columns.empty());
  const float header_y = r.rect.y + g.header_top + g.header_height / 2;
  move_to(r.rect.x + g.columns.margin + 40, header_y);
  EXPECT_EQ(ui.hover.tip.kind, tip_kind::kNameColumn);
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), "Name");
  const ColumnPosition& column = g.columns.columns.front();
  move_to(r.rect.x + column.x + column.width / 2, header_y);
  EXPECT_EQ(ui.hover.tip.kind, tip_kind::kColumn);
  // The tip carries the column's kind in a, because chrome_tip_label gets nothing but the tip to
  // make the title from.
  EXPECT_EQ(ui.hover.tip.a, static_cast<std::uint8_t>(column.kind));
  EXPECT_FLOAT_EQ(ui.hover.tip.anchor.x, r.rect.x + column.x);
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), column_title(column.kind, location_class(dir.path().string())));

  const float row_y = r.rect.y + g.list_top + g.row_height / 2;
  const float box_x = r.rect.x + g.columns.margin + 20;
  move_to(box_x, row_y);
  EXPECT_EQ(ui.hover.tip.kind, tip_kind::kRowSelect);
  // This tip is anchored 8 pixels left of the pointer, not at the box. A move of 3 pixels
  // therefore shifts the anchor by 3, yet the tip's values stay the same and no repaint is asked
  // for.
  EXPECT_FLOAT_EQ(ui.hover.tip.anchor.x, box_x - 8);
  EXPECT_FALSE(move_to(box_x + 3, row_y)) << "the tip only moved";
  EXPECT_FLOAT_EQ(ui.hover.tip.anchor.x, box_x + 3 - 8);
  move_to(box_x + 60, row_y);
  EXPECT_FALSE(ui.hover.tip.shown()) << "the name names nothing";
}

// The gallery's side buttons name what a click does in the state they
// show.
TEST_F(HoverTipTest, GallerySideButtonsNameTheirState) {
  tab().view_mode = fs::ViewMode::Gallery;
  const PaneRect& r = rect();
  // The stage grows when the strip floats: its buttons are found anew.
  const auto centre = [&](bool upper) {
    const PanePoint p{layout, r, static_cast<std::uint32_t>(kTipWindowWidth), 0, 0};
    const std::optional<StageButtons> buttons = gallery_stage_buttons_at(pane(), p);
    EXPECT_TRUE(buttons);
    // An ASSERT macro returns without a value and cannot be used in a lambda that returns bool, so
    // a missing button is reported above and then left here.
    if (!buttons) return false;
    const Rect& b = upper ? buttons->upper : buttons->lower;
    return move_to(r.rect.x + b.x + b.width / 2, r.rect.y + b.y + b.height / 2);
  };
  centre(true);
  EXPECT_EQ(ui.hover.tip.kind, tip_kind::kGalleryStrip);
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), "Float filmstrip");
  // The kind stays kGalleryStrip while the text changes, so the sliding state must be part of the
  // tip's values for the move to report a change.
  tab().gallery_strip_sliding = true;
  EXPECT_TRUE(centre(true)) << "another state, another text";
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), "Dock filmstrip");
  centre(false);
  EXPECT_EQ(ui.hover.tip.kind, tip_kind::kGalleryInfo);
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), "Close info");
}

// The top band's buttons lie outside every pane: the activity button
// tells what a click does, the menu button names itself while its menu is
// closed.
TEST_F(HoverTipTest, TopBandButtonsNameThemselves) {
  const float row = quick_bar_row_height();
  // The panes start 4 pixels below the band, so the points at half the row's height lie over no
  // pane.
  area.content = Rect{0, row + 4, kTipWindowWidth, kTipWindowHeight - row - 4};
  const Rect activity = activity_button_rect(kTipWindowWidth, row);
  move_to(activity.x + 20, activity.y + row / 2);
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), "Activity");
  ui.activity_panel_open = true;
  // The pointer moves by one pixel within the same button, so the reported change comes from the
  // opened panel.
  EXPECT_TRUE(move_to(activity.x + 21, activity.y + row / 2));
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), "Close activity");
  const Rect menu = main_menu_button_rect(row);
  move_to(menu.x + 20, menu.y + row / 2);
  EXPECT_EQ(chrome_tip_label(ui.hover.tip), "Menu");
  ui.small_menus.main.open = true;
  move_to(menu.x + 21, menu.y + row / 2);
  EXPECT_FALSE(ui.hover.tip.shown()) << "the open menu covers its button's tip";
}

}  // namespace
}  // namespace quorin::ui
