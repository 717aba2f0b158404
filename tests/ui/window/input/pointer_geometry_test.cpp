#include <gtest/gtest.h>

#include "fs/rows/view_row.h"
#include "ui/pane_test_support.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/chrome/nav/toolbar_layout.h"

namespace quorin::ui {
namespace {

class PointerGeometry : public ::testing::Test {
 protected:
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }
};

Pane pane_with_rows(std::size_t count) {
  Pane pane = testing::make_pane(1);
  for (std::uint32_t i = 0; i < count; ++i) active_tab(pane).rows.push_back(fs::ViewRow{.match_positions = {}, .entry = i, .depth = 0, .score = 0});
  return pane;
}

TEST_F(PointerGeometry, RowsUnderThePointerAtTwoSpacings) {
  struct Case {
    float y;
    float scroll;
    RowHit hit;
  };
  const RowHit none{};
  const auto item = [](std::size_t i) { return RowHit{RowHitKind::Item, i}; };
  // Spacing 1: strip 30, band 28, 4 px, header row 22: rows start at 84
  // and are 22 high; the 28-px toolbar at the bottom of the 600-px pane.
  // 60 rows.
  // Spacing 1.5: strip 38, band 35, 6 px, header row 26: rows start at 105
  // and are 26 high; the toolbar is 35 high.
  const struct {
    float spacing;
    std::vector<Case> cases;
  } tables[] = {
      {1.0F,
       {{84, 0, item(0)}, {105.9F, 0, item(0)}, {106, 0, item(1)}, {83.9F, 0, none}, {84, 11, item(0)},
        {95, 11, item(1)}, {84 + 22 * 19.5F, 0, item(19)}, {100, 22 * 60, none}, {572, 600, item(49)},
        {572.1F, 600, none}}},
      {1.5F,
       {{105, 0, item(0)}, {130.9F, 0, item(0)}, {131, 0, item(1)}, {104.9F, 0, none}, {105, 26, item(1)},
        {565, 600, item(40)}, {565.1F, 600, none}}},
  };
  for (const auto& table : tables) {
    store::set_spacing(table.spacing);
    Pane pane = pane_with_rows(60);
    const DetailsListGeometry g = details_list_geometry(pane, 800, 600);
    for (const Case& c : table.cases) {
      active_tab(pane).list_scroll = c.scroll;
      EXPECT_EQ(list_row_at(active_tab(pane), g, c.y), c.hit) << table.spacing << " y " << c.y << " scroll " << c.scroll;
    }
  }
}

TEST_F(PointerGeometry, PartsOfADetailsRow) {
  const struct {
    std::uint32_t depth;
    bool expandable;
    float x;
    std::uint8_t part;
  } cases[] = {
      {0, true, 0, kRowPartExpander},   {0, true, 11.9F, kRowPartExpander},  {0, true, 12, kRowPartElsewhere},
      {0, false, 5, kRowPartElsewhere}, {0, false, 16, kRowPartCheckBox},    {0, false, 41.9F, kRowPartCheckBox},
      {0, false, 42, kRowPartElsewhere}, {2, true, 31, kRowPartElsewhere},   {2, true, 32, kRowPartExpander},
      {2, true, 48, kRowPartCheckBox},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(details_row_part(c.depth, c.expandable, c.x), c.part) << c.depth << " " << c.x;
  }
  // Rows whose labels are not shaped yet are never blank space.
  const Pane pane = pane_with_rows(3);
  const DetailsListGeometry g = details_list_geometry(pane, 800, 600);
  EXPECT_FALSE(row_blank_part(active_tab(pane), 1, g.columns, 700));
  EXPECT_FALSE(row_blank_part(active_tab(pane), 5, g.columns, 700));
}

TEST_F(PointerGeometry, BackActsOnlyWithHistoryAndDividersAreGrabbedTwoPixelsOut) {
  Pane pane = testing::make_pane(1);
  // Strip 30, band 28: the back button is 24 x 22 at (12, 33).
  EXPECT_EQ(pane_header_hit(pane, 20, 40, 800), HeaderHit{}) << "nothing to go back to";
  Tab& tab = active_tab(pane);
  tab.history = {"/nowhere/x", tab.location};
  tab.history_index = 1;
  EXPECT_EQ(pane_header_hit(pane, 20, 40, 800), HeaderHit{HeaderElement::Back});
  EXPECT_EQ(pane_header_hit(pane, 20, 29, 800), HeaderHit{}) << "in the tab strip";

  const SplitDivider divider{.split_id = 9, .rect = Rect{100, 0, 2, 300}, .stacked = false};
  EXPECT_TRUE(divider_contains(divider, 98, 150));
  EXPECT_TRUE(divider_contains(divider, 104, 302));
  EXPECT_FALSE(divider_contains(divider, 104.5F, 150));
  EXPECT_TRUE(pane_rect_contains(PaneRect{1, Rect{0, 0, 10, 10}}, 10, 10)) << "edges included";
}

TEST_F(PointerGeometry, ToolbarIsWideMediumOrNarrowAndPlacesFromTheRight) {
  // Full controls, no layout button, no hidden items, chip labels of no
  // width: chips 58 wide, five gaps, wide from 700 px, narrow below 430.
  const auto layout = [](float width, float reveal = 1.0F) {
    return build_toolbar_layout(ToolbarInputs{.width = width, .bottom = 600, .reveal = reveal});
  };
  const ToolbarLayout wide = layout(700);
  EXPECT_TRUE(wide.wide);
  EXPECT_FLOAT_EQ(wide.view_x, 574);
  EXPECT_FLOAT_EQ(wide.sort_x, 474);
  EXPECT_FLOAT_EQ(wide.group_x, 382);
  EXPECT_FLOAT_EQ(wide.placement_x, 356);
  EXPECT_FLOAT_EQ(wide.file_chip_x, 294);
  EXPECT_FLOAT_EQ(wide.folder_chip_x, 232);
  EXPECT_FLOAT_EQ(wide.filter_box.width, 180) << "kept clear of the chips";
  EXPECT_TRUE(wide.filter_mode_buttons);
  EXPECT_FLOAT_EQ(wide.filter_text_width, 104);

  const ToolbarLayout medium = layout(699);
  EXPECT_FALSE(medium.wide);
  EXPECT_FALSE(medium.narrow);
  EXPECT_FLOAT_EQ(medium.view_width, 44);
  EXPECT_FLOAT_EQ(medium.folder_chip_x, 501);
  EXPECT_FLOAT_EQ(medium.folder_chip_width, 26);

  const ToolbarLayout narrow = layout(429);
  EXPECT_TRUE(narrow.narrow);
  EXPECT_FLOAT_EQ(narrow.filter_box.width, 28);
  EXPECT_FLOAT_EQ(narrow.expand_all.x, 42);
  EXPECT_FLOAT_EQ(narrow.folder_chip_width, 26) << "room for every button";

  // Narrower than the narrow row: what would reach into the filter icon
  // and the expand toggle (which end at 68) is left out, from the left;
  // the view button stays.
  const ToolbarLayout crowded = build_toolbar_layout(
      ToolbarInputs{.width = 200, .bottom = 600, .reveal = 1, .details_progress = 1});
  EXPECT_FLOAT_EQ(crowded.view_width, 44);
  EXPECT_FLOAT_EQ(crowded.sort_width, 26);
  EXPECT_FLOAT_EQ(crowded.group_width, 26);
  EXPECT_FLOAT_EQ(crowded.placement_width, 0);
  EXPECT_FLOAT_EQ(crowded.file_chip_width, 0);
  EXPECT_FLOAT_EQ(crowded.folder_chip_width, 0);
  EXPECT_FLOAT_EQ(crowded.details_width, 0);
  EXPECT_EQ(toolbar_hit(crowded, 50, 576), ToolbarHit{ToolbarElement::ExpandAll}) << "not the file chip";
  const ToolbarLayout tiny = build_toolbar_layout(ToolbarInputs{.width = 120, .bottom = 600, .reveal = 1});
  EXPECT_FLOAT_EQ(tiny.view_width, 44);
  EXPECT_FLOAT_EQ(tiny.sort_width, 0);
  EXPECT_FLOAT_EQ(tiny.placement_width, 0);

  // The 22-px row sits 3 px below the 572 top; reveal 0 hides the bar
  // below the pane.
  EXPECT_EQ(toolbar_hit(wide, 575, 576), ToolbarHit{ToolbarElement::View});
  EXPECT_EQ(toolbar_hit(wide, 472, 576), ToolbarHit{ToolbarElement::Background});
  EXPECT_EQ(toolbar_hit(wide, 100, 580), ToolbarHit{ToolbarElement::FilterBox});
  EXPECT_EQ(toolbar_hit(wide, 170, 584), (ToolbarHit{ToolbarElement::FilterMode, 1}));
  EXPECT_EQ(toolbar_hit(wide, 575, 571), ToolbarHit{});
  EXPECT_EQ(toolbar_hit(layout(700, 0), 575, 599), ToolbarHit{});

  // The sort pop-up: 130 wide, right-aligned to its button, 156 high.
  EXPECT_EQ(toolbar_popup_rect(wide, ToolbarPopup::Sort), (Rect{440, 413, 130, 156}));
  EXPECT_EQ(toolbar_popup_item_at(wide, ToolbarPopup::Sort, 450, 413 + 6 + 48 + 1), 2);
  EXPECT_EQ(toolbar_popup_item_at(wide, ToolbarPopup::Sort, 444, 450), -1);
  EXPECT_EQ(toolbar_popup_item_at(wide, ToolbarPopup::Sort, 430, 450), -2);
  EXPECT_TRUE(toolbar_popup_contains(wide, ToolbarPopup::Sort, 500, 597)) << "the bridge down to the button";
  EXPECT_FALSE(toolbar_popup_contains(wide, ToolbarPopup::Sort, 500, 598));
}

}  // namespace
}  // namespace quorin::ui
