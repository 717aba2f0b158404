/*
 * Checks how a file age such as "3h 5m" is measured, shortened to fit a width and painted, and
 * does the same for strings of digits and slashes. These functions shape no text: they add up the
 * widths of ready-made labels and place the labels' glyphs one after another. The tests therefore
 * build labels with known widths and glyph ids, which makes each expected width or position a
 * plain sum. Fitting relies on the same measure as painting.
 */
#include "ui/views/shared_labels/age_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "ui/kit/paint/digit_string.h"

namespace quorin::ui {
namespace {

using fs::AgeText;
using fs::AgeUnit;

// A one-glyph label `width` wide; the glyph id tells labels apart.
text::TextLayout label(float width, std::uint32_t id) {
  text::TextLayout layout;
  layout.glyphs.push_back(text::PlacedGlyph{.glyph_id = id});
  layout.runs.push_back(text::LayoutRun{.glyph_begin = 0, .glyph_end = 1, .width = width});
  return layout;
}

// Digits 7 px wide, "/" 4, units m 10, h 8, d 8, w 11, mo 18, y 7, "now"
// 25; the UI font size 10 makes the gap between parts 2.8 px.
SharedLabels fixed_labels() {
  SharedLabels l;
  // Glyph ids are 0 to 9 for the digits, 10 for the slash, 20 to 25 for the units and 30 for
  // "now". None overlap, so a painted glyph can be traced to its label.
  for (std::uint32_t d = 0; d < 10; ++d) l.digits[d] = label(7, d);
  l.slash = label(4, 10);
  // The order is minutes, hours, days, weeks, months, years; the painting test relies on it when
  // it expects 21 for hours and 20 for minutes.
  const float units[] = {10, 8, 8, 11, 18, 7};
  for (std::uint32_t u = 0; u < 6; ++u) l.age_units[u] = label(units[u], 20 + u);
  l.now = label(25, 30);
  l.font_size = 10;
  return l;
}

AgeText age(AgeUnit unit, std::uint32_t first, std::uint8_t second = 0) { return AgeText::make(unit, first, second); }

TEST(AgeText, Measuring) {
  const SharedLabels l = fixed_labels();
  // The extra 1 in each part is the pixel between number and unit. 23h takes 23 px, the gap 2.8
  // and 59m 25, together 50.8. The flag turns only the gap off, which leaves 48 in the next case.
  EXPECT_FLOAT_EQ(measure_age_text(l, age(AgeUnit::Hours, 23, 59), true), 14 + 8 + 1 + 2.8F + 14 + 10 + 1);
  EXPECT_FLOAT_EQ(measure_age_text(l, age(AgeUnit::Hours, 23, 59), false), 14 + 8 + 1 + 14 + 10 + 1);
  EXPECT_FLOAT_EQ(measure_age_text(l, age(AgeUnit::Hours, 3, 0), true), 7 + 8 + 1);  // no "0m" part
  EXPECT_FLOAT_EQ(measure_age_text(l, age(AgeUnit::Now, 0), true), 25);
  // The second number of an age in months is not drawn; fitting uses it as the count of weeks.
  EXPECT_FLOAT_EQ(measure_age_text(l, age(AgeUnit::Months, 11, 3), true), 14 + 18 + 1);
  EXPECT_FLOAT_EQ(measure_age_text(l, age(AgeUnit::Years, 4294967295U), true), 70 + 7 + 1);  // ten digits
  EXPECT_FLOAT_EQ(measure_age_text(l, AgeText{std::uint64_t{255} << 40}, true), 0);       // no text
}

TEST(AgeText, FittingShortensOnceOrShowsNothing) {
  const SharedLabels l = fixed_labels();
  // An empty result means that nothing is shown. Minutes round to the nearest hour, so 5h 29m
  // becomes 5h and 5h 30m becomes 6h. The shorter text is tried just once: 6h needs 7 + 8 + 1 = 16
  // px, so a width of 10 gives nothing. One month needs 26 px and becomes weeks in 20, as 5w takes
  // 19. The 16 px of 3d still pass at 15.5 but not at 15.
  const struct {
    AgeText in;
    float width;
    std::optional<AgeText> out;
  } cases[] = {
      {age(AgeUnit::Hours, 23, 59), 50.8F, age(AgeUnit::Hours, 23, 59)},  // fits exactly
      {age(AgeUnit::Hours, 23, 59), 40, age(AgeUnit::Days, 1)},           // 24 hours become a day
      {age(AgeUnit::Hours, 5, 29), 30, age(AgeUnit::Hours, 5)},
      {age(AgeUnit::Hours, 5, 30), 30, age(AgeUnit::Hours, 6)},
      {age(AgeUnit::Hours, 5, 30), 10, std::nullopt},                     // even "6h" is too wide
      {age(AgeUnit::Months, 1, 5), 20, age(AgeUnit::Weeks, 5)},
      {age(AgeUnit::Months, 1, 2), 20, age(AgeUnit::Weeks, 4)},           // at least 4 weeks
      {age(AgeUnit::Days, 3), 15.5F, age(AgeUnit::Days, 3)},              // within half a pixel
      {age(AgeUnit::Days, 3), 15, std::nullopt},                          // nothing shorter than days
      {age(AgeUnit::Hours, 7), 5, std::nullopt},                          // nor than whole hours
      {AgeText{std::uint64_t{255} << 40}, 100, std::nullopt},
  };
  for (const auto& c : cases) {
    const FittedAge fitted = fit_age_text(l, c.in, true, c.width);
    EXPECT_EQ(fitted.age, c.out) << c.in.packed << " in " << c.width;
    // The width returned is that of the text chosen, not of the room offered.
    EXPECT_FLOAT_EQ(fitted.width, c.out ? measure_age_text(l, *c.out, true) : 0.0F) << c.in.packed;
  }
}

TEST(AgeText, PaintedFromDigitAndUnitLabels) {
  const SharedLabels l = fixed_labels();
  gpu::DrawList list;
  paint_age_text(list, l, age(AgeUnit::Hours, 3, 5), true, gpu::Color{0xFFFFFFFFU}, 13, 100, 50, 0.5F);
  ASSERT_EQ(list.glyphs.size(), 4U);
  // Positions follow the measured widths: 100 + 7 + 1 = 108 for "h", + 8 + 2.8 = 118.8 for the 5,
  // + 7 + 1 = 126.8 for "m". Units are fainter than numbers, and their size comes from the labels'
  // font size 10, not from the 13 passed in.
  const struct {
    std::uint32_t id;
    float x, a;
    std::uint16_t size;
  } want[] = {{3, 100, 0.5F, 13}, {21, 108, 0.42F, 9}, {5, 118.8F, 0.5F, 13}, {20, 126.8F, 0.42F, 9}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.glyphs[i].glyph_id, want[i].id) << i;
    EXPECT_FLOAT_EQ(list.glyphs[i].x, want[i].x) << i;
    EXPECT_NEAR(list.glyphs[i].a, want[i].a, 0.005F) << i;
    EXPECT_EQ(list.glyphs[i].pixel_size, want[i].size) << i;  // units at round(0.87 × 10)
  }
  gpu::DrawList now;
  paint_age_text(now, l, age(AgeUnit::Now, 0), true, gpu::Color{0xFFFFFFFFU}, 13, 0, 0, 1);
  ASSERT_EQ(now.glyphs.size(), 1U);
  EXPECT_EQ(now.glyphs[0].glyph_id, 30U);
  // "now" is a whole word and not a unit, so it keeps the full size.
  EXPECT_EQ(now.glyphs[0].pixel_size, 13);
}

TEST(DigitString, DigitsAndSlashesSkippingEverythingElse) {
  const SharedLabels l = fixed_labels();
  EXPECT_FLOAT_EQ(digit_string_width("12/345", l.digits, l.slash), 5 * 7 + 4);
  // The comma takes no room: four digits of 7 px give 28.
  EXPECT_FLOAT_EQ(digit_string_width("1,234", l.digits, l.slash), 4 * 7);
  EXPECT_FLOAT_EQ(digit_string_width("", l.digits, l.slash), 0);
  EXPECT_FLOAT_EQ(digit_string_width("n/a", l.digits, l.slash), 4);

  gpu::DrawList list;
  // Returns the x just after the last glyph, 35 here. The skipped space leaves no hole, so the 0
  // follows the 1 at 17.
  const float end = paint_digit_string(list, "1 0/2", l.digits, l.slash, gpu::Color{0xFF0000FFU}, 12, 10, 20);
  EXPECT_FLOAT_EQ(end, 10 + 7 + 7 + 4 + 7);
  ASSERT_EQ(list.glyphs.size(), 4U);
  const std::uint32_t ids[] = {1, 0, 10, 2};
  const float xs[] = {10, 17, 24, 28};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.glyphs[i].glyph_id, ids[i]);
    EXPECT_FLOAT_EQ(list.glyphs[i].x, xs[i]);
    EXPECT_FLOAT_EQ(list.glyphs[i].y, 20);
  }
}

// The size is 0.87 of the font size, rounded: 8.7 gives 9 and 17.4 gives 17. A result of 0 is
// raised to 1, and NaN must be caught as well, because converting it to an integer is undefined.
TEST(DigitString, UnitSizeIsRoundedAndAtLeastOne) {
  EXPECT_EQ(age_unit_size(10), 9);
  EXPECT_EQ(age_unit_size(20), 17);
  EXPECT_EQ(age_unit_size(0.2F), 1);
  EXPECT_EQ(age_unit_size(std::numeric_limits<float>::quiet_NaN()), 1);
}

}  // namespace
}  // namespace quorin::ui
