/*
 * Checks that shaping the same text twice reuses the stored layout, and that a change to an input
 * leads to a new one. Most tests shape through the normal entry points and read the context's hit
 * and miss counters, which add up over the context's life, so each test makes its own context. The
 * last test drives a ShapeCache directly to check what it evicts.
 */
#include "text/shape_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "text/pinned_fonts.h"
#include "store/settings/look_settings.h"
#include "text/shape_text.h"
#include "text/ui_fonts.h"

namespace quorin::text {
namespace {

using testing::family_of;
using testing::pinned_fonts;

TEST(ShapeCache, ALabelIsShapedOnce) {
  FontContext fonts = pinned_fonts();
  const TextLayout first = shape_ui_label(fonts, "report.pdf");
  const TextLayout second = shape_ui_label(fonts, "report.pdf");
  EXPECT_EQ(fonts.shape_cache().stats().misses, 1u);
  EXPECT_EQ(fonts.shape_cache().stats().hits, 1u);
  EXPECT_EQ(second.text, first.text);
  ASSERT_EQ(second.glyphs.size(), first.glyphs.size());
  for (std::size_t i = 0; i < first.glyphs.size(); ++i) {
    EXPECT_EQ(second.glyphs[i].glyph_id, first.glyphs[i].glyph_id);
    EXPECT_EQ(second.glyphs[i].x, first.glyphs[i].x);
  }
}

TEST(ShapeCache, EveryInputOfTheLayoutIsPartOfTheKey) {
  FontContext fonts = pinned_fonts();
  shape_text(fonts, "report.pdf", 200, 14, 22);
  shape_text(fonts, "report.pdf", 201, 14, 22);
  shape_text(fonts, "report.pdf", 200, 15, 22);
  shape_text(fonts, "report.pdf", 200, 14, 23);
  shape_wrapped_text(fonts, "report.pdf", 200, 14, 22);
  shape_text(fonts, "report.pdf ", 200, 14, 22);
  store::font_weight.set(700);
  shape_text(fonts, "report.pdf", 200, 14, 22);
  // Six calls differ from the first in one thing each: width, font size, line height, wrapping, a
  // trailing space and the weight setting. With the first call that makes seven misses and no hit.
  EXPECT_EQ(fonts.shape_cache().stats().misses, 7u);
  EXPECT_EQ(fonts.shape_cache().stats().hits, 0u);
}

TEST(ShapeCache, AFamilyChangeReshapes) {
  FontContext fonts = pinned_fonts();
  const TextLayout before = shape_ui_label(fonts, "Invoice");
  EXPECT_EQ(family_of(fonts, before.glyphs[0]), "DejaVu Sans");

  store::set_font_family("Noto Sans");
  apply_font_family(fonts);
  const TextLayout after = shape_ui_label(fonts, "Invoice");
  EXPECT_EQ(family_of(fonts, after.glyphs[0]), "Noto Sans");
  EXPECT_EQ(fonts.shape_cache().stats().misses, 2u);

  // Back to the start-up family: a new generation, so shaped again.
  store::set_font_family("");
  apply_font_family(fonts);
  const TextLayout back = shape_ui_label(fonts, "Invoice");
  EXPECT_EQ(family_of(fonts, back.glyphs[0]), "DejaVu Sans");
  EXPECT_EQ(fonts.shape_cache().stats().misses, 3u);
}

TEST(ShapeCache, StaysBoundedAndKeepsRecentlyUsedEntries) {
  // The capacity of 2 is not a hard limit on entries: key 0 must still be found after three
  // inserts, and the size may go up to 4, twice the capacity.
  ShapeCache cache(2);
  const auto key = [](int i) {
    ShapeKey k;
    k.text = std::to_string(i);
    return k;
  };
  for (int i = 0; i < 3; ++i) {
    cache.insert(key(i), TextLayout{});
  }
  EXPECT_NE(cache.find(key(0)), nullptr);  // used again: kept
  cache.insert(key(3), TextLayout{});
  EXPECT_EQ(cache.find(key(1)), nullptr);  // not used since: dropped
  EXPECT_NE(cache.find(key(0)), nullptr);
  for (int i = 4; i < 50; ++i) {
    cache.insert(key(i), TextLayout{});
    EXPECT_LE(cache.size(), 4u);
  }
}

}  // namespace
}  // namespace quorin::text
