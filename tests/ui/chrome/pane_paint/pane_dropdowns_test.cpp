/*
 * Checks the history and subfolder lists that drop down from a pane: how many rows they show, when
 * a scrollbar appears and which rows get a background. History tests build a pane with
 * pane_with_history, draw it through the canvas of a Painted, and count the rectangles of one
 * palette colour with fills_of. Counting by colour leaves the tests independent of drawing order.
 * The folder list is tested through its measuring functions without drawing.
 */
#include "ui/chrome/pane_paint/pane_dropdowns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fs/tabs/history_popup.h"
#include "gpu/color.h"
#include "gpu/shapes.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "store/settings/settings_reset.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

// current must be below entries, because the tab's location is read from that index. The labels
// match the history one to one but carry empty layouts, since the tests look at fills and not at
// text.
Pane pane_with_history(std::size_t entries, std::size_t current, std::size_t scroll) {
  Tab tab;
  for (std::size_t i = 0; i < entries; ++i) tab.history.push_back("/h/d" + std::to_string(i));
  tab.history_index = current;
  tab.location = tab.history[current];
  Pane pane;
  pane.tabs.push_back(std::move(tab));
  pane.history_open = true;
  pane.history_scroll = scroll;
  for (std::size_t i = 0; i < entries; ++i) {
    pane.history_labels.push_back({.text = "d" + std::to_string(i), .layout = std::make_shared<text::TextLayout>()});
  }
  return pane;
}

// The colour is unpacked once and its channels are compared exactly, alpha included, so a faded
// fill of the same colour is not counted.
std::size_t fills_of(const gpu::DrawList& list, gpu::Color colour) {
  const auto c = gpu::unpack_rgba(colour);
  return static_cast<std::size_t>(std::ranges::count_if(list.rects, [&](const gpu::RectInstance& r) {
    return r.r == c[0] && r.g == c[1] && r.b == c[2] && r.a == c[3];
  }));
}

struct Painted {
  gpu::DrawList list = gpu::new_draw_list(gpu::ClipRect{0, 0, 1600, 1200});
  text::TextLayout ellipsis;
  // Drawing through the canvas ends up in this object's list, so the Painted must outlive the
  // canvas and be read afterwards.
  DropdownCanvas canvas() { return {list, store::theme_palette(), nullptr, ellipsis, 14}; }
};

class PaneDropdowns : public ::testing::Test {
 protected:
  // Settings outlive a single test, so each one starts from the defaults.
  void SetUp() override { store::reset_all_settings_for_tests(); }
};

TEST_F(PaneDropdowns, LongHistoryShowsTwelveRowsWithScrollbarAndHidesScrolledOutCurrent) {
  // 18 is the furthest scroll, 30 entries less the 12 shown.
  const Pane pane = pane_with_history(30, 0, 18);
  const fs::HistoryPopup popup = fs::build_history_popup(active_tab(pane), pane.history_scroll, false);
  EXPECT_EQ(popup.visible, 12U);
  EXPECT_TRUE(history_list_scrollbar(popup.total, popup.first, Rect{0, 0, 360, 12 * 22 + 8}).has_value());

  Painted p;
  draw_history_dropdown(p.canvas(), Rect{0, 0, 800, 600}, pane);
  const auto& palette = store::theme_palette();
  EXPECT_EQ(fills_of(p.list, palette[PaletteEntry::accent_tint]), 0U);  // entry 0 is scrolled out
  EXPECT_EQ(fills_of(p.list, palette[PaletteEntry::scrollbar_thumb]), 1U);
}

TEST_F(PaneDropdowns, HoverOnCurrentOrMarkedRowAddsNoHoverFill) {
  const auto& palette = store::theme_palette();
  struct Case {
    std::uint64_t hovered;
    std::optional<std::size_t> marked;
    std::size_t washes;
  };
  // The current entry is 2. Hovering it, or entry 3 while that is marked, adds no wash; entry 4 is
  // neither and gets one.
  for (const Case& c : {Case{2, std::nullopt, 0}, Case{3, 3, 0}, Case{4, std::nullopt, 1}}) {
    Pane pane = pane_with_history(5, 2, 0);
    pane.history_highlight = c.marked;
    pane.header_hover = HeaderHover{4, c.hovered};
    Painted p;
    draw_history_dropdown(p.canvas(), Rect{0, 0, 800, 600}, pane);
    EXPECT_EQ(fills_of(p.list, palette[PaletteEntry::accent_wash]), c.washes) << c.hovered;
  }
}

TEST_F(PaneDropdowns, FolderListHeightScrollbarAndClampedScroll) {
  SubfolderDropdown five;
  five.rows.resize(5);
  // Five rows of 24 px and 8 px of padding make 128. Twelve rows is the most shown at once, so 13
  // entries are the first count to need a scrollbar.
  EXPECT_FLOAT_EQ(subfolder_dropdown_rect(five, 40).height, 128.0F);
  EXPECT_FALSE(folder_list_scrollbar(5, 0, subfolder_dropdown_rect(five, 40)).has_value());
  EXPECT_TRUE(folder_list_scrollbar(13, 0, Rect{0, 0, 260, 12 * 24 + 8}).has_value());

  struct Case {
    std::size_t count, stored, first, shown;
  };
  // A stored scroll is limited to count less 12: 20 entries turn 15 into 8 and leave 4 alone. Five
  // entries all fit, so their scroll becomes 0; the unsigned 5 - 12 must not be used as a limit.
  for (const Case& c : {Case{5, 3, 0, 5}, Case{20, 15, 8, 12}, Case{20, 4, 4, 12}}) {
    const ShownRows rows = folder_list_rows(c.count, c.stored);
    EXPECT_EQ(rows.first, c.first) << c.count << "/" << c.stored;
    EXPECT_EQ(rows.count, c.shown);
  }
}

}  // namespace
}  // namespace quorin::ui
