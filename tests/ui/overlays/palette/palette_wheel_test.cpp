/*
 * Checks how wheel steps move the palette's rail, its list and an open choice pop-up in a 1000 by
 * 400 window. The fixture fills a long list for each test, and the tests then call the scroll
 * functions on the shared state and read the positions back. Positions carry over from call to
 * call, so the order of steps within a test matters.
 */
#include "ui/overlays/palette/palette_wheel.h"

#include <gtest/gtest.h>

#include "palette_geometry_fixture.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/popovers/palette_popup.h"

namespace quorin::ui {
namespace {

using testing::geometry_entry;
using testing::geometry_header;

class PaletteWheel : public testing::PaletteGeometryTest {
 protected:
  PaletteWheel() {
    std::vector<PaletteEntry> entries;
    // Ten headers, 20 entries after header 0 and one after each of the other nine make 39 rows,
    // enough for both the rail and the list to scroll.
    for (std::uint8_t s = 0; s < 10; ++s) {
      entries.push_back(geometry_header(s));
      for (std::uint8_t i = 0; i < (s == 0 ? 20 : 1); ++i) {
        entries.push_back(geometry_entry(static_cast<std::uint8_t>(100 + i), 1, s));
      }
    }
    show(entries);
  }
  static constexpr std::uint32_t kW = 1000;
  static constexpr std::uint32_t kH = 400;
};

TEST_F(PaletteWheel, TheRailScrollsOverTheRailAndTheListElsewhere) {
  const Rect p = palette_rect(state, kW, kH);
  // The x position picks what scrolls: 20 px into the panel is the rail, 400 px is the list.
  EXPECT_TRUE(scroll_palette(state, 2, kW, kH, p.x + 20));
  EXPECT_EQ(state.rail_scroll, 2U);
  EXPECT_EQ(state.first_visible, 0U);

  EXPECT_TRUE(scroll_palette(state, 3, kW, kH, p.x + 400));
  EXPECT_EQ(state.first_visible, 3U);
  EXPECT_EQ(state.rail_scroll, 2U);

  const std::size_t max = list_max_scroll(state, kW, kH);
  // A step beyond the end stops at the maximum and still returns true, because the position moved.
  EXPECT_TRUE(scroll_palette(state, 1000, kW, kH, p.x + 400));
  EXPECT_EQ(state.first_visible, max);
  EXPECT_FALSE(scroll_palette(state, 1, kW, kH, p.x + 400));  // past the end: no movement
  EXPECT_EQ(state.first_visible, max);
  EXPECT_TRUE(scroll_palette(state, -1000, kW, kH, p.x + 400));
  EXPECT_EQ(state.first_visible, 0U);
}

TEST_F(PaletteWheel, ChoiceHighlightWrapsAndPopUpScrollsWithinItsOptions) {
  state.entries.insert(state.entries.begin() + 1, geometry_entry(15, 2));  // owns kind 2, shown first
  // Filter again so that the inserted entry is among the shown rows.
  filter_palette(state);
  state.choice.kind = 2;
  state.choice.option_count = 20;
  state.choice.highlighted = 0;
  ASSERT_GT(choice_popup_max_scroll(state, kW, kH), 0U);
  // From 0, one step back wraps to 20 - 1 = 19.
  move_choice_highlight(state, -1, kW, kH);
  EXPECT_EQ(state.choice.highlighted, 19U);
  EXPECT_EQ(state.choice.first_visible, choice_popup_max_scroll(state, kW, kH));  // followed to the end
  move_choice_highlight(state, 1, kW, kH);
  EXPECT_EQ(state.choice.highlighted, 0U);
  EXPECT_EQ(state.choice.first_visible, 0U);

  EXPECT_FALSE(scroll_choice_popup(state, -1, kW, kH));
  EXPECT_TRUE(scroll_choice_popup(state, 100, kW, kH));
  EXPECT_EQ(state.choice.first_visible, choice_popup_max_scroll(state, kW, kH));

  state.choice.option_count = 0;  // an empty list changes nothing
  move_choice_highlight(state, 1, kW, kH);
  EXPECT_EQ(state.choice.highlighted, 0U);
}

}  // namespace
}  // namespace quorin::ui
