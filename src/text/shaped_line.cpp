/*
 * Turns one hard line into positioned glyphs. shape_line has itemize cut the line into items, then
 * shape_item runs HarfBuzz over them in order, appending to one glyph list and adding up advances
 * per grapheme cluster. The items share the scratch's single buffer, so an item's results are
 * copied out before the next one clears it.
 */
#include "text/shaped_line.h"

#include <algorithm>
#include <cmath>

#include "text/face_table.h"
#include "text/font_context.h"
#include "text/shaping_scratch.h"
#include "text/text_layout.h"

namespace quorin::text {
namespace {

constexpr float SUBPIXELS = 64.0f;

void shape_item(FontContext& fonts, const TextLayout& layout, const ShapeItem& item, ShapedLine& out) {
  hb_buffer_t* buffer = fonts.scratch().buffer();
  hb_buffer_clear_contents(buffer);
  // The whole text goes in with the item as a window, so HarfBuzz sees the characters around it,
  // and the cluster values come back as byte offsets into the layout's text.
  hb_buffer_add_utf8(buffer, layout.text.data(), static_cast<int>(layout.text.size()), item.start,
                     static_cast<int>(item.end - item.start));
  hb_buffer_set_direction(buffer, (item.level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Set before the guess below, which fills in only unset properties; for a common item it picks
  // the script from the characters.
  if (item.script != HB_SCRIPT_COMMON) {
    hb_buffer_set_script(buffer, item.script);
  }
  hb_buffer_set_language(buffer, fonts.scratch().language());
  hb_buffer_guess_segment_properties(buffer);

  hb_font_t* font = fonts.faces().face(item.face).hb.get();
  // Positions come back in 64ths of a pixel: a 14 px font gets scale 896. The font belongs to the
  // face table, so it is scaled anew for this layout's size.
  const int scale = static_cast<int>(std::lround(layout.font_size * SUBPIXELS));
  hb_font_set_scale(font, scale, scale);
  hb_shape(font, buffer, nullptr, 0);

  unsigned int count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);

  // A glyph's bytes run from its cluster to the next larger cluster of the item.
  std::vector<std::uint32_t> starts;
  starts.reserve(count);
  for (unsigned int i = 0; i < count; ++i) {
    starts.push_back(info[i].cluster);
  }
  // Right-to-left glyphs arrive with falling clusters, and one cluster may own several glyphs. In
  // an item [10, 16) with clusters 13, 10, 10 the starts become 10, 13: both glyphs at 10 end at
  // 13, the other at 16.
  std::ranges::sort(starts);
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());

  const std::vector<std::uint32_t>& clusters = out.itemized.clusters;
  for (unsigned int i = 0; i < count; ++i) {
    const std::uint32_t start = info[i].cluster;
    const auto next = std::ranges::upper_bound(starts, start);
    const std::uint32_t end = next == starts.end() ? item.end : *next;
    const float advance = static_cast<float>(pos[i].x_advance) / SUBPIXELS;
    out.glyphs.push_back({.face = item.face,
                          .glyph_id = info[i].codepoint,
                          .start = start,
                          .end = end,
                          .advance = advance,
                          .x_offset = static_cast<float>(pos[i].x_offset) / SUBPIXELS,
                          .y_offset = -static_cast<float>(pos[i].y_offset) / SUBPIXELS});
    // Charge the advance to the grapheme cluster the glyph starts in.
    const auto cluster = std::ranges::upper_bound(clusters, start) - clusters.begin() - 1;
    // A ligature over several graphemes charges its whole advance to the first one; the others
    // keep 0.
    if (cluster >= 0 && static_cast<std::size_t>(cluster) < out.cluster_advance.size()) {
      out.cluster_advance[static_cast<std::size_t>(cluster)] += advance;
    }
  }
}

}  // namespace

ShapedLine shape_line(FontContext& fonts, const TextLayout& layout, std::uint32_t start, std::uint32_t end) {
  ShapedLine out;
  out.itemized = itemize(fonts, layout, start, end);
  // The clusters are boundaries including the closing one, so there must be at least one, and n of
  // them enclose n - 1 graphemes.
  out.cluster_advance.assign(out.itemized.clusters.size() - 1, 0.0f);
  out.item_glyphs.reserve(out.itemized.items.size() + 1);
  for (const ShapeItem& item : out.itemized.items) {
    out.item_glyphs.push_back(static_cast<std::uint32_t>(out.glyphs.size()));
    shape_item(fonts, layout, item, out);
  }
  // The closing offset gives the last item a range too: items of 3 and 2 glyphs yield 0, 3, 5.
  out.item_glyphs.push_back(static_cast<std::uint32_t>(out.glyphs.size()));
  return out;
}

}  // namespace quorin::text
