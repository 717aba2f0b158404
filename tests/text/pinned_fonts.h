#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "store/settings/settings_reset.h"
#include "text/face_table.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::text::testing {

// A font context whose families do not depend on the machine's fontconfig
// order: Latin in DejaVu Sans, then Noto Sans CJK SC, then Noto Color Emoji.
inline FontContext pinned_fonts(std::size_t cache_capacity = 8192) {
  store::reset_all_settings_for_tests();
  auto fonts = FontContext::create({.locale = "en-US",
                                    .fallback_families = {"Noto Sans CJK SC", "Noto Color Emoji"},
                                    .emoji_family = "Noto Color Emoji",
                                    .shape_cache_capacity = cache_capacity});
  if (!fonts) {
    ADD_FAILURE() << fonts.error();
    std::abort();
  }
  fonts->set_sans_family("DejaVu Sans");
  fonts->set_monospace_family("DejaVu Sans Mono");
  return std::move(*fonts);
}

inline const std::string& family_of(const FontContext& fonts, const PlacedGlyph& glyph) {
  return fonts.faces().face(glyph.face).family;
}

// The glyph shaped from the byte at `offset`.
inline const PlacedGlyph* glyph_at(const TextLayout& layout, std::size_t offset) {
  for (const PlacedGlyph& g : layout.glyphs) {
    if (g.start <= offset && offset < g.end) {
      return &g;
    }
  }
  return nullptr;
}

}  // namespace quorin::text::testing
