#include "ui/overlays/palette/palette_hit.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "palette_geometry_fixture.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_popup.h"

namespace quorin::ui {
namespace {

using K = ElementKind;
using testing::geometry_entry;
using testing::geometry_header;

constexpr std::uint32_t kW = 1200;
constexpr std::uint32_t kH = 800;

class PaletteHitTest : public testing::PaletteGeometryTest {
 protected:
  PaletteHitTest() {
    show({geometry_header(0), geometry_entry(10, 1), geometry_entry(56, 1), geometry_entry(40, 3),
          geometry_entry(2, 3), geometry_entry(30, 2), geometry_header(1), geometry_entry(11, 1, 1)});
  }
  Rect panel() const { return palette_rect(state, kW, kH); }
  Rect row(std::size_t position) const { return *palette_row_rect(state, position - state.first_visible, panel()); }
  SettingsElement hit(float x, float y) const { return palette_hit_test(state, kW, kH, x, y); }
  SettingsElement hit_row(std::size_t position, float dx, float dy) const {
    const Rect r = row(position);
    return hit(r.x + dx, r.y + dy);
  }
};

TEST_F(PaletteHitTest, MainViewRegions) {
  const Rect p = panel();
  const Rect toggle = *entry_toggle_rect(state, kW, kH, {10, 0});
  const auto rate = *list_slider_row(state, kW, kH, ListSlider::frame_rate);
  const float rate_knob = rate.track.x + rate.track.width * list_slider_fraction(state, ListSlider::frame_rate);
  const auto scale = *list_slider_row(state, kW, kH, ListSlider::ui_scale);
  const float scale_knob = scale.track.x + scale.track.width * list_slider_fraction(state, ListSlider::ui_scale);
  struct Case {
    const char* what;
    float x, y;
    K kind;
    std::uint64_t index = 0;
  };
  const Case cases[] = {
      {"close zone", p.x + p.width - 10, p.y + 20, K::Close},
      {"query field", p.x + 100, p.y + 26, K::QueryField},
      {"left of the query at the root", p.x + 20, p.y + 26, K::Panel},
      {"outside", p.x - 5, p.y + 100, K::Outside},
      {"rail row", p.x + 20, p.y + 60 + 45, K::CategoryRow, 1},
      {"rail below its rows", p.x + 20, p.y + 60 + 200, K::Panel},
      {"section heading", row(0).x + 50, row(0).y + 5, K::Panel},
      {"switch", toggle.x + 2, toggle.y + 2, K::ToggleZebraStripes},
      {"label beside the switch", row(1).x + 30, row(1).y + 20, K::ListRow, 1},
      {"frame-rate knob at the row's top", rate_knob + 10, rate.row.y + 1, K::FrameRateKnob},
      {"frame-rate track", rate_knob + 30, rate.centre_y, K::FrameRateTrack},
      {"frame-rate label", rate.row.x + 20, rate.centre_y, K::ListRow, 3},
      {"ui-scale knob", scale_knob + 10, scale.centre_y - 10, K::ScaleKnob},
      {"ui-scale knob too high", scale_knob + 10, scale.centre_y - 10.6F, K::ListRow, 4},
      {"ui-scale track", scale_knob + 40, scale.centre_y + 9, K::ScaleTrack},
      {"ui-scale minus", scale.minus.x + 1, scale.centre_y, K::ScaleMinus},
      {"ui-scale plus", scale.plus.x + 21, scale.row.y + 2, K::ScalePlus},
      {"below the rows", row(1).x + 30, p.y + p.height - 2, K::Panel},
      {"not a number", std::nanf(""), 100, K::Outside},
  };
  for (const Case& c : cases) {
    const SettingsElement e = hit(c.x, c.y);
    EXPECT_EQ(e.kind, c.kind) << c.what;
    EXPECT_EQ(e.index, c.index) << c.what;
  }
}

TEST_F(PaletteHitTest, DragsScrollbarsAndPopUpsComeFirst) {
  std::vector<PaletteEntry> many{geometry_header(0)};
  for (std::uint8_t i = 0; i < 40; ++i) many.push_back(geometry_entry(static_cast<std::uint8_t>(100 + i), 1));
  show(many);
  const auto bar = list_scrollbar_rect(state, kW, kH);
  ASSERT_TRUE(bar);
  EXPECT_EQ(hit(bar->thumb.x + 3, bar->thumb.y + 2).kind, K::ListThumb);
  EXPECT_EQ(hit(bar->track.x + 3, bar->track.y + bar->track.height - 1).kind, K::ListTrack);

  state.scrollbar_drag.which = 0;
  EXPECT_EQ(hit(-500, 5000).kind, K::ListThumb);
  state.scrollbar_drag.which = 1;
  EXPECT_EQ(hit(-500, 5000).kind, K::RailThumb);
  state.scrollbar_drag.which = 2;

  state.choice.kind = 2;  // its row is not listed: the pop-up hangs from the first row
  state.choice.option_count = 3;
  const SettingsElement over_bar = hit(bar->thumb.x + 3, bar->thumb.y + 2);
  EXPECT_EQ(over_bar.kind, K::ChoiceOutside);
  EXPECT_EQ(over_bar.a, 2);
  const Rect list = choice_popup_rect(state, 2, kW, kH, panel()).rect;
  const SettingsElement item = hit(list.x + 20, list.y + 4 + 32 + 5);
  EXPECT_EQ(item.kind, K::ChoiceItem);
  EXPECT_EQ(item.index, 1U);
  state.choice.kind = kNoChoicePopup;

  state.frame_rate_drag = 100;
  EXPECT_EQ(hit(panel().x + 300, panel().y + 300).kind, K::FrameRateTrack);
  EXPECT_EQ(hit(panel().x - 10, panel().y + 300).kind, K::Outside);
}

TEST_F(PaletteHitTest, PathRowsSubPagesAndHiddenOverlay) {
  state.path_mode = true;
  state.path_rows.resize(3);
  state.path_ranking = {0, 1, 2};
  EXPECT_EQ(hit_row(1, 10, 5).kind, K::ListRow);
  EXPECT_EQ(hit_row(1, 10, 5).index, 1U);
  EXPECT_EQ(hit(panel().x + 20, panel().y + 26).kind, K::Panel);  // no Back in path mode
  state.path_mode = false;

  state.terms_page.emplace();
  state.terms_page->mode = 0;  // waits for an answer: nothing outside closes it
  EXPECT_EQ(hit(1, 1).kind, K::Panel);
  EXPECT_EQ(hit(panel().x + panel().width - 5, panel().y + 5).kind, K::Panel);
  state.terms_page->mode = 2;
  EXPECT_EQ(hit(1, 1).kind, K::Outside);
  EXPECT_EQ(hit(panel().x + panel().width - 5, panel().y + 5).kind, K::Close);
  state.terms_page.reset();

  state.setup_page.emplace();
  EXPECT_EQ(hit(panel().x + 20, panel().y + 26).kind, K::HeaderBack);
  state.setup_page.reset();

  state.shown = false;
  EXPECT_EQ(hit(panel().x + 100, panel().y + 100).kind, K::None);
  PaletteState empty;
  empty.shown = true;
  EXPECT_EQ(palette_hit_test(empty, 0, 0, 0, 0).kind, K::Outside);
  EXPECT_EQ(palette_hit_test(empty, 800, 600, 400, 300).kind, K::Panel);
}

TEST_F(PaletteHitTest, HoverKeepsOnlyKindsThatShowItAndDrivesTheCursor) {
  const Rect quiet = *entry_toggle_rect(state, kW, kH, {56, 0});  // type-to-filter: no hover
  EXPECT_FALSE(update_palette_hover(state, kW, kH, quiet.x + 2, quiet.y + 2));
  EXPECT_EQ(state.hovered.kind, K::None);
  EXPECT_EQ(palette_cursor(state, kW, kH, quiet.x + 2, quiet.y + 2), PaletteCursor::arrow);

  const Rect zebra = *entry_toggle_rect(state, kW, kH, {10, 0});
  EXPECT_TRUE(update_palette_hover(state, kW, kH, zebra.x + 2, zebra.y + 2));
  EXPECT_EQ(state.hovered.kind, K::ToggleZebraStripes);
  EXPECT_EQ(palette_cursor(state, kW, kH, zebra.x + 2, zebra.y + 2), PaletteCursor::hand);
  EXPECT_FALSE(update_palette_hover(state, kW, kH, zebra.x + 3, zebra.y + 3));

  const Rect p = panel();
  EXPECT_TRUE(update_palette_hover(state, kW, kH, p.x + 100, p.y + 26));
  EXPECT_EQ(state.hovered.kind, K::None);
  EXPECT_EQ(palette_cursor(state, kW, kH, p.x + 100, p.y + 26), PaletteCursor::text);

  state.choice.kind = 2;
  state.choice.option_count = 3;
  state.choice.highlighted = 0;
  const Rect list = choice_popup_rect(state, 2, kW, kH, p).rect;
  EXPECT_TRUE(update_palette_hover(state, kW, kH, list.x + 20, list.y + 4 + 64 + 5));
  EXPECT_EQ(state.choice.highlighted, 2U);
}

TEST(SettingsElementEquality, ComparesOnlyTheFieldsAKindUses) {
  EXPECT_TRUE(settings_element_eq({}, {}));
  EXPECT_TRUE(settings_element_eq({K::Close, 1, 2, 3, 4}, {K::Close, 5, 6, 7, 8}));
  EXPECT_FALSE(settings_element_eq(element(K::ListRow, 1), element(K::ListRow, 2)));
  EXPECT_TRUE(settings_element_eq({K::ListRow, 9, 0, 1, 0}, element(K::ListRow, 1)));
  EXPECT_FALSE(settings_element_eq(element_a(K::ChoiceItem, 1, 0), element_a(K::ChoiceItem, 2, 0)));
  EXPECT_FALSE(settings_element_eq({K::CommandsChip, 0, 0, 1, 1}, {K::CommandsChip, 0, 0, 1, 2}));
  EXPECT_FALSE(settings_element_eq(element(K::Close), element(K::Panel)));
  EXPECT_EQ(entry_switch_element({74, 3})->index, 3U);
  EXPECT_EQ(entry_switch_element({7, 0})->kind, K::FolderSizeToggle);
  EXPECT_EQ(entry_switch_element({7, 0})->index, 2U);
  EXPECT_FALSE(entry_switch_element({2, 0}));
}

}  // namespace
}  // namespace quorin::ui
