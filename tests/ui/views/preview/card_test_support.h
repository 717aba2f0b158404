#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fs/locations/path_hash.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui::card_testing {

// A window's preview tables as landed decodes leave them: each key owned by
// the file it was decoded from.
struct Tables {
  preview::PreviewState state;
  WindowPreviewLookup lookup{state};

  void texture(std::uint64_t key, std::string_view path, preview::ImageSize size = {40, 30}) {
    state.image_sizes[key] = size;
    preview::set_key_owner(state, key, path);
  }
  void failure(std::uint64_t key, std::string_view path, std::optional<std::string> message = std::nullopt) {
    state.image_failed.insert(key);
    if (message) state.image_messages[key] = *message;
    preview::set_key_owner(state, key, path);
  }
  void pages(const std::string& path, std::uint16_t count) {
    state.page_counts[fs::path_hash(path)] = preview::PageCount{.path = path, .count = count};
  }
  void page(const std::string& path, std::uint16_t page, preview::ImageSize size) {
    texture(preview::preview_page_key(path, page, true), path, size);
  }
};

// Whether a rect instance is drawn in exactly the colour.
inline bool rect_has_colour(const gpu::RectInstance& r, gpu::Color colour) {
  const auto c = gpu::unpack_rgba(colour);
  const auto near = [](float a, float b) { return a > b - 1e-3F && a < b + 1e-3F; };
  return near(r.r, c[0]) && near(r.g, c[1]) && near(r.b, c[2]) && near(r.a, c[3]);
}

// How many rects of the list are drawn in the colour.
inline std::size_t count_colour(const gpu::DrawList& list, gpu::Color colour) {
  std::size_t n = 0;
  for (const gpu::RectInstance& r : list.rects) n += rect_has_colour(r, colour) ? 1 : 0;
  return n;
}

// A one-glyph label `width` wide; the glyph id tells labels apart.
inline text::TextLayout fixed_label(float width, std::uint32_t id) {
  text::TextLayout layout;
  layout.glyphs.push_back(text::PlacedGlyph{.glyph_id = id});
  layout.runs.push_back(text::LayoutRun{.glyph_begin = 0, .glyph_end = 1, .width = width});
  return layout;
}

// Digits 7 px wide (glyph ids 0 to 9), "/" 4 px (id 10).
struct NumberLabels {
  DigitLabels digits;
  text::TextLayout slash = fixed_label(4, 10);
  NumberLabels() {
    for (std::uint32_t d = 0; d < 10; ++d) digits[d] = fixed_label(7, d);
  }
};

}  // namespace quorin::ui::card_testing
