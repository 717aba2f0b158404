/*
 * Checks which palette element a window point resolves to, and what hover and cursor make of that
 * answer. The fixture fills one state with a few rows, and the tests derive their points from the
 * palette's own geometry functions, so a moved panel or row takes the points along. Offsets inside
 * those rectangles, such as the paddings and item heights of a pop-up, are plain numbers and must
 * be kept in step with the layout by hand. Tests alter the shared state in stages, so a drag,
 * pop-up or page left set would change the answers that follow.
 */
#include "ui/overlays/palette/palette_hit.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "palette_geometry_fixture.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/popovers/palette_popup.h"

namespace quorin::ui {
namespace {

using HitKind = ElementKind;
using testing::geometry_entry;
using testing::geometry_header;

constexpr std::uint32_t kHitW = 1200;
constexpr std::uint32_t kHitH = 800;

class PaletteHitTest : public testing::PaletteGeometryTest {
 protected:
  // Expected ListRow indexes count headers too: the header is 0, entry 10 is 1, entry 40 is 3 and
  // entry 2 is 4. Inserting an entry shifts the numbers in the tests below.
  PaletteHitTest() {
    show({geometry_header(0), geometry_entry(10, 1), geometry_entry(56, 1), geometry_entry(40, 3),
          geometry_entry(2, 3), geometry_entry(30, 2), geometry_header(1), geometry_entry(11, 1, 1)});
  }
  Rect panel() const { return palette_rect(state, kHitW, kHitH); }
  // Takes a position in the whole list and turns it into one relative to the first visible row.
  // The subtraction is unsigned and the result is dereferenced unchecked, so the row must be in
  // view.
  Rect row(std::size_t position) const { return *palette_row_rect(state, position - state.first_visible, panel()); }
  SettingsElement hit(float x, float y) const { return palette_hit_test(state, kHitW, kHitH, x, y); }
  SettingsElement hit_row(std::size_t position, float dx, float dy) const {
    const Rect r = row(position);
    return hit(r.x + dx, r.y + dy);
  }
};

TEST_F(PaletteHitTest, MainViewRegions) {
  const Rect p = panel();
  const Rect toggle = *entry_toggle_rect(state, kHitW, kHitH, {10, 0});
  const auto rate = *list_slider_row(state, kHitW, kHitH, ListSlider::frame_rate);
  // Centre of the knob: a fraction of 0.5 on a 200 px track lies 100 px from its left end. Offsets
  // from here hold whatever value the setting has.
  const float rate_knob = rate.track.x + rate.track.width * list_slider_fraction(state, ListSlider::frame_rate);
  const auto scale = *list_slider_row(state, kHitW, kHitH, ListSlider::ui_scale);
  const float scale_knob = scale.track.x + scale.track.width * list_slider_fraction(state, ListSlider::ui_scale);
  struct Case {
    const char* what;
    float x, y;
    HitKind kind;
    // Stays 0 for kinds that carry no index, and the loop checks that as well.
    std::uint64_t index = 0;
  };
  // The knobs differ in vertical reach. The frame-rate knob answers 1 px below the top of its row;
  // the ui-scale knob, 10 px right of its centre, answers 10 px above the centre but at 10.6 px
  // the row takes over. NaN makes every ordered comparison false, so it needs its own case to
  // prove it lands outside.
  const Case cases[] = {
      {"close zone", p.x + p.width - 10, p.y + 20, HitKind::Close},
      {"query field", p.x + 100, p.y + 26, HitKind::QueryField},
      {"left of the query at the root", p.x + 20, p.y + 26, HitKind::Panel},
      {"outside", p.x - 5, p.y + 100, HitKind::Outside},
      {"rail row", p.x + 20, p.y + 60 + 45, HitKind::CategoryRow, 1},
      {"rail below its rows", p.x + 20, p.y + 60 + 200, HitKind::Panel},
      {"section heading", row(0).x + 50, row(0).y + 5, HitKind::Panel},
      {"switch", toggle.x + 2, toggle.y + 2, HitKind::ToggleZebraStripes},
      {"label beside the switch", row(1).x + 30, row(1).y + 20, HitKind::ListRow, 1},
      {"frame-rate knob at the row's top", rate_knob + 10, rate.row.y + 1, HitKind::FrameRateKnob},
      {"frame-rate track", rate_knob + 30, rate.centre_y, HitKind::FrameRateTrack},
      {"frame-rate label", rate.row.x + 20, rate.centre_y, HitKind::ListRow, 3},
      {"ui-scale knob", scale_knob + 10, scale.centre_y - 10, HitKind::ScaleKnob},
      {"ui-scale knob too high", scale_knob + 10, scale.centre_y - 10.6F, HitKind::ListRow, 4},
      {"ui-scale track", scale_knob + 40, scale.centre_y + 9, HitKind::ScaleTrack},
      {"ui-scale minus", scale.minus.x + 1, scale.centre_y, HitKind::ScaleMinus},
      {"ui-scale plus", scale.plus.x + 21, scale.row.y + 2, HitKind::ScalePlus},
      {"below the rows", row(1).x + 30, p.y + p.height - 2, HitKind::Panel},
      {"not a number", std::nanf(""), 100, HitKind::Outside},
  };
  for (const Case& c : cases) {
    const SettingsElement e = hit(c.x, c.y);
    EXPECT_EQ(e.kind, c.kind) << c.what;
    EXPECT_EQ(e.index, c.index) << c.what;
  }
}

TEST_F(PaletteHitTest, DragsScrollbarsAndPopUpsComeFirst) {
  std::vector<PaletteEntry> many{geometry_header(0)};
  // Forty rows overflow the list, which is what gives it a scrollbar.
  for (std::uint8_t i = 0; i < 40; ++i) many.push_back(geometry_entry(static_cast<std::uint8_t>(100 + i), 1));
  show(many);
  const auto bar = list_scrollbar_rect(state, kHitW, kHitH);
  ASSERT_TRUE(bar);
  EXPECT_EQ(hit(bar->thumb.x + 3, bar->thumb.y + 2).kind, HitKind::ListThumb);
  EXPECT_EQ(hit(bar->track.x + 3, bar->track.y + bar->track.height - 1).kind, HitKind::ListTrack);

  // 0 drags the list's thumb, 1 the rail's, and 2 means no drag. The held thumb answers even for a
  // point far outside the window, so a drag survives the pointer leaving the bar.
  state.scrollbar_drag.which = 0;
  EXPECT_EQ(hit(-500, 5000).kind, HitKind::ListThumb);
  state.scrollbar_drag.which = 1;
  EXPECT_EQ(hit(-500, 5000).kind, HitKind::RailThumb);
  state.scrollbar_drag.which = 2;

  state.choice.kind = 2;  // its row is not listed: the pop-up hangs from the first row
  state.choice.option_count = 3;
  // The same point gave ListThumb above; an open pop-up now claims it, and the element's a field
  // tells which pop-up.
  const SettingsElement over_bar = hit(bar->thumb.x + 3, bar->thumb.y + 2);
  EXPECT_EQ(over_bar.kind, HitKind::ChoiceOutside);
  EXPECT_EQ(over_bar.a, 2);
  const Rect list = choice_popup_rect(state, 2, kHitW, kHitH, panel()).rect;
  // 4 px of padding, one 32 px item, then 5 px into the next: the second item, index 1.
  const SettingsElement item = hit(list.x + 20, list.y + 4 + 32 + 5);
  EXPECT_EQ(item.kind, HitKind::ChoiceItem);
  EXPECT_EQ(item.index, 1U);
  state.choice.kind = kNoChoicePopup;

  // Unlike a scrollbar drag, this one holds the hit only inside the panel: 10 px left of it is
  // still Outside.
  state.frame_rate_drag = 100;
  EXPECT_EQ(hit(panel().x + 300, panel().y + 300).kind, HitKind::FrameRateTrack);
  EXPECT_EQ(hit(panel().x - 10, panel().y + 300).kind, HitKind::Outside);
}

TEST_F(PaletteHitTest, PathRowsSubPagesAndHiddenOverlay) {
  state.path_mode = true;
  state.path_rows.resize(3);
  state.path_ranking = {0, 1, 2};
  EXPECT_EQ(hit_row(1, 10, 5).kind, HitKind::ListRow);
  EXPECT_EQ(hit_row(1, 10, 5).index, 1U);
  EXPECT_EQ(hit(panel().x + 20, panel().y + 26).kind, HitKind::Panel);  // no Back in path mode
  state.path_mode = false;

  state.open<AgreementPage>();
  state.page<AgreementPage>()->mode = 0;  // waits for an answer: nothing outside closes it
  // The point lies outside the panel but reports Panel, so a click there can't count as one that
  // closes. The close zone is masked the same way until the mode changes.
  EXPECT_EQ(hit(1, 1).kind, HitKind::Panel);
  EXPECT_EQ(hit(panel().x + panel().width - 5, panel().y + 5).kind, HitKind::Panel);
  state.page<AgreementPage>()->mode = 2;
  EXPECT_EQ(hit(1, 1).kind, HitKind::Outside);
  EXPECT_EQ(hit(panel().x + panel().width - 5, panel().y + 5).kind, HitKind::Close);
  state.close<AgreementPage>();

  state.open<SetupPage>();
  EXPECT_EQ(hit(panel().x + 20, panel().y + 26).kind, HitKind::HeaderBack);
  state.close<SetupPage>();

  state.shown = false;
  EXPECT_EQ(hit(panel().x + 100, panel().y + 100).kind, HitKind::None);
  // A state without entries must still resolve, even in a window of no size; in a real window its
  // panel covers the centre.
  PaletteState empty;
  empty.shown = true;
  EXPECT_EQ(palette_hit_test(empty, 0, 0, 0, 0).kind, HitKind::Outside);
  EXPECT_EQ(palette_hit_test(empty, 800, 600, 400, 300).kind, HitKind::Panel);
}

TEST_F(PaletteHitTest, HoverKeepsOnlyKindsThatShowItAndDrivesTheCursor) {
  const Rect quiet = *entry_toggle_rect(state, kHitW, kHitH, {56, 0});  // type-to-filter: no hover
  // The result says whether the hover state changed. This switch is never stored as hovered, so
  // None stays None and nothing has changed.
  EXPECT_FALSE(update_palette_hover(state, kHitW, kHitH, quiet.x + 2, quiet.y + 2));
  EXPECT_EQ(state.hovered.kind, HitKind::None);
  EXPECT_EQ(palette_cursor(state, kHitW, kHitH, quiet.x + 2, quiet.y + 2), PaletteCursor::arrow);

  const Rect zebra = *entry_toggle_rect(state, kHitW, kHitH, {10, 0});
  EXPECT_TRUE(update_palette_hover(state, kHitW, kHitH, zebra.x + 2, zebra.y + 2));
  EXPECT_EQ(state.hovered.kind, HitKind::ToggleZebraStripes);
  EXPECT_EQ(palette_cursor(state, kHitW, kHitH, zebra.x + 2, zebra.y + 2), PaletteCursor::hand);
  // One pixel further is still the same switch, so no change is reported.
  EXPECT_FALSE(update_palette_hover(state, kHitW, kHitH, zebra.x + 3, zebra.y + 3));

  const Rect p = panel();
  // True because the hover left the switch, although the query field itself is not stored. The
  // cursor is worked out from the point, not from the stored hover, and so can still be the text
  // one.
  EXPECT_TRUE(update_palette_hover(state, kHitW, kHitH, p.x + 100, p.y + 26));
  EXPECT_EQ(state.hovered.kind, HitKind::None);
  EXPECT_EQ(palette_cursor(state, kHitW, kHitH, p.x + 100, p.y + 26), PaletteCursor::text);

  state.choice.kind = 2;
  state.choice.option_count = 3;
  state.choice.highlighted = 0;
  const Rect list = choice_popup_rect(state, 2, kHitW, kHitH, p).rect;
  // Two 32 px items are skipped, so the pointer is on index 2 and the highlight moves there from
  // 0.
  EXPECT_TRUE(update_palette_hover(state, kHitW, kHitH, list.x + 20, list.y + 4 + 64 + 5));
  EXPECT_EQ(state.choice.highlighted, 2U);
}

TEST(SettingsElementEquality, ComparesOnlyTheFieldsAKindUses) {
  EXPECT_TRUE(settings_element_eq({}, {}));
  EXPECT_TRUE(settings_element_eq({HitKind::Close, 1, 2, 3, 4}, {HitKind::Close, 5, 6, 7, 8}));
  EXPECT_FALSE(settings_element_eq(element(HitKind::ListRow, 1), element(HitKind::ListRow, 2)));
  // The 9 sits in a field that ListRow doesn't use; the index is the fourth value, and it matches.
  EXPECT_TRUE(settings_element_eq({HitKind::ListRow, 9, 0, 1, 0}, element(HitKind::ListRow, 1)));
  EXPECT_FALSE(settings_element_eq(element_a(HitKind::ChoiceItem, 1, 0), element_a(HitKind::ChoiceItem, 2, 0)));
  EXPECT_FALSE(settings_element_eq({HitKind::CommandsChip, 0, 0, 1, 1}, {HitKind::CommandsChip, 0, 0, 1, 2}));
  EXPECT_FALSE(settings_element_eq(element(HitKind::Close), element(HitKind::Panel)));
  // A row's extra normally becomes the index, here 3, but row 7 has a fixed index of 2 although
  // its extra is 0. Row 2 has no switch, so the result is empty.
  EXPECT_EQ(entry_switch_element({74, 3})->index, 3U);
  EXPECT_EQ(entry_switch_element({7, 0})->kind, HitKind::FolderSizeToggle);
  EXPECT_EQ(entry_switch_element({7, 0})->index, 2U);
  EXPECT_FALSE(entry_switch_element({2, 0}));
}

}  // namespace
}  // namespace quorin::ui
