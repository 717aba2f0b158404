/*
 * Checks the small converters between config text and typed values that need no settings state.
 * Parsers for numbers, bools and palette names return nullopt for text they cannot take in full,
 * so a caller can tell bad input from a real zero or false. Section masks are more lenient and
 * skip unknown names. Where a value has both a writer and a parser, the tests also check that the
 * two agree.
 */
#include "store/config/config_values.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

TEST(ConfigValues, BoolIsExactAndCaseSensitive) {
  EXPECT_EQ(parse_config_bool("true"), true);
  EXPECT_EQ(parse_config_bool("false"), false);
  EXPECT_EQ(parse_config_bool("TRUE"), std::nullopt);
  EXPECT_EQ(parse_config_bool("yes"), std::nullopt);
  EXPECT_EQ(parse_config_bool(""), std::nullopt);
}

TEST(ConfigValues, UnsignedTakesAPlusButNoMinusBlanksOrOverflow) {
  EXPECT_EQ(parse_config_unsigned<std::uint8_t>("255"), 255);
  EXPECT_EQ(parse_config_unsigned<std::uint8_t>("+7"), 7);
  // The target type sets the range: 255 is the largest 8-bit value, so 256 is refused instead of
  // wrapping to 0.
  EXPECT_EQ(parse_config_unsigned<std::uint8_t>("256"), std::nullopt);
  EXPECT_EQ(parse_config_unsigned<std::uint32_t>("-1"), std::nullopt);
  EXPECT_EQ(parse_config_unsigned<std::uint32_t>("+"), std::nullopt);
  EXPECT_EQ(parse_config_unsigned<std::uint32_t>("1 2"), std::nullopt);
  EXPECT_EQ(parse_config_unsigned<std::uint32_t>("12a"), std::nullopt);
  EXPECT_EQ(parse_config_unsigned<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(parse_config_signed("-42"), -42);
  EXPECT_EQ(parse_config_signed("+42"), 42);
  // At most one sign is accepted, so a plus cannot hide a minus behind it.
  EXPECT_EQ(parse_config_signed("+-4"), std::nullopt);
}

TEST(ConfigValues, FloatsAreWrittenPlainAndShortestAndReadBackExactly) {
  EXPECT_EQ(format_config_float(1.0f), "1");
  EXPECT_EQ(format_config_float(1.25f), "1.25");
  EXPECT_EQ(format_config_float(240.0f), "240");
  EXPECT_EQ(format_config_float(0.1f), "0.1");
  EXPECT_EQ(format_config_float(1e10f), "10000000000");
  // The very small and very large values would be shortest with an exponent, yet must be written
  // without one. The exact comparison shows that no digits were lost.
  for (float v : {0.1f, 1.1f, 333.333f, 1e-7f, 3.4e38f, 2.0f / 3.0f}) {
    const std::string text = format_config_float(v);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    EXPECT_EQ(parse_config_float(text), v) << text;
  }
  // Exponents are never written but are still read, so handwritten values may use them.
  EXPECT_EQ(parse_config_float("1.5e2"), 150.0f);
  EXPECT_EQ(parse_config_float("+2"), 2.0f);
  EXPECT_EQ(parse_config_float("1,5"), std::nullopt);
}

TEST(ConfigValues, PaletteKindNamesIncludeRetiredThemes) {
  for (auto kind : {PaletteKind::dark, PaletteKind::light, PaletteKind::dark2, PaletteKind::gray,
                    PaletteKind::light2, PaletteKind::custom}) {
    EXPECT_EQ(parse_palette_kind(palette_kind_name(kind)), kind);
  }
  // Retired names map onto a current kind, so they are read but never written back.
  EXPECT_EQ(parse_palette_kind("latte"), PaletteKind::light2);
  EXPECT_EQ(parse_palette_kind("obsidian"), PaletteKind::gray);
  EXPECT_EQ(parse_palette_kind("clear"), PaletteKind::light);
  EXPECT_EQ(parse_palette_kind("dusk"), PaletteKind::dark);
  EXPECT_EQ(parse_palette_kind("Dark"), std::nullopt);
}

TEST(ConfigValues, SectionMasksAndOrders) {
  // 0x51 is 0x01 + 0x10 + 0x40, which are sections 0, 4 and 6.
  EXPECT_EQ(section_mask_text(0x51), "recents,tags,open_tabs");
  EXPECT_EQ(section_mask_text(0), "");
  EXPECT_EQ(parse_section_mask(" tags , bogus,recents"), 0x11u);
  // A mask with no known name is 0, not a failure, unlike an order without known names, which
  // gives nullopt.
  EXPECT_EQ(parse_section_mask("bogus"), 0u);
  EXPECT_EQ(parse_section_mask(""), 0u);

  EXPECT_EQ(parse_sidebar_order("places, nonsense ,recents"), (std::vector<std::uint8_t>{3, 0}));
  EXPECT_EQ(parse_sidebar_order("places,recents,places"), std::nullopt);
  EXPECT_EQ(parse_sidebar_order("nothing,known"), std::nullopt);
  // Number 9 has no section, so it is skipped when writing.
  EXPECT_EQ(sidebar_order_text({6, 9, 1}), "open_tabs,bookmarks");
}

}  // namespace
}  // namespace quorin::store
