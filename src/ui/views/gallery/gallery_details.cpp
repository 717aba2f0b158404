/*
 * Collects the texts of the gallery's details panel, measures them and places its scrollbars.
 * gallery_details picks the current entry, gallery_details_content sizes the result, and
 * details_scrollbars compares that size with the panel. The layouts are borrowed from the tab's
 * row cache and the shared labels, so a GalleryDetails must not outlive them or be kept across a
 * reshaping of the row.
 */
#include "ui/views/gallery/gallery_details.h"

#include <array>
#include <vector>

#include "ui/views/file_view/shaped_row.h"
#include "ui/views/file_view/gallery_position.h"
#include "store/settings/column_kind.h"
#include "ui/views/shared_labels/column_labels.h"

namespace quorin::ui {

namespace {

// Half a pixel of slack keeps rounding from counting as overflow: 200.4 of content fits in 200.
bool overflows(float visible, float content) { return content > visible + 0.5F; }

float width_of(const text::TextLayout* layout) { return layout != nullptr ? text::text_width(*layout) : 0.0F; }

}  // namespace

std::optional<GalleryDetails> gallery_details(const Tab& tab, const SharedLabels& labels) {
  if (tab.rows.empty()) return std::nullopt;
  // The empty check above must come first, as this indexes the rows. From here on the entry index
  // is used, because the row cache is ordered by entry and not by shown row.
  const std::size_t e = tab.rows[ui::gallery_row(tab)].entry;
  if (e >= tab.entries.size() || e >= tab.row_cache.size() || !tab.row_cache[e]) return std::nullopt;
  const ui::ShapedRow& row = *tab.row_cache[e];
  if (!row.name.layout) return std::nullopt;
  return GalleryDetails{
      .name = row.name.layout.get(), .folder = tab.entries[e].is_folder, .pairs = details_pairs(tab, labels, e)};
}

std::vector<DetailsPair> details_pairs(const Tab& tab, const SharedLabels& labels, std::size_t entry) {
  std::vector<DetailsPair> pairs;
  if (entry >= tab.entries.size()) return pairs;
  using store::ColumnKind;
  const bool folder = tab.entries[entry].is_folder;
  const ui::ShapedRow* row = entry < tab.row_cache.size() ? tab.row_cache[entry].get() : nullptr;
  const ColumnTitleContext context = location_class(tab.location);
  for (const ColumnKind kind :
       {ColumnKind::Type, ColumnKind::Folders, ColumnKind::Files, ColumnKind::Size, ColumnKind::Date}) {
    // A file gets three pairs, a folder five.
    if (!folder && (kind == ColumnKind::Folders || kind == ColumnKind::Files)) continue;
    const ui::TabLabel* cell = row != nullptr ? &row->cells[static_cast<std::size_t>(kind)] : nullptr;
    // A missing cell still adds its pair with a null value, so the captions keep their places
    // while the row waits to be shaped.
    pairs.push_back(DetailsPair{.caption = &column_label(labels.column_labels, context, kind),
                                .value = cell != nullptr && cell->layout ? cell->layout.get() : nullptr});
  }
  return pairs;
}

bool details_panel_wide(std::uint8_t side) { return side == 0 || side == 1; }

InfoContentSize gallery_details_content(const GalleryDetails& details, std::uint8_t side, float line) {
  std::vector<InfoAttributeWidths> widths;
  widths.reserve(details.pairs.size());
  // A null layout measures 0, so an unshaped value takes no width but keeps its entry in the list.
  for (const DetailsPair& pair : details.pairs) widths.push_back({width_of(pair.caption), width_of(pair.value)});
  return info_content_size(width_of(details.name), widths, details_panel_wide(side), line);
}

DetailsScrollbars details_scrollbars(const Tab& tab, const Rect& panel, const InfoContentSize& content) {
  // Needed before either track is placed, since each track depends on whether the other bar is
  // there too.
  const bool both = overflows(panel.width, content.width) && overflows(panel.height, content.height);
  const std::uint8_t side = tab.gallery_details_side;
  DetailsScrollbars bars;
  const Rect h = info_hscroll_track(panel, side, both);
  // The thumb is sized from the panel's visible extent against the content, and placed along the
  // track, which may differ from the panel in length. No thumb means no bar in that direction.
  if (const auto t = track_thumb(h.x, h.width, panel.width, content.width, tab.gallery_info_scroll_x)) {
    bars.horizontal = DetailsScrollbar{h, Rect{t->start, h.y, t->length, h.height}};
  }
  const Rect v = info_vscroll_track(panel, side, both);
  if (const auto t = track_thumb(v.y, v.height, panel.height, content.height, tab.gallery_info_scroll_y)) {
    bars.vertical = DetailsScrollbar{v, Rect{v.x, t->start, v.width, t->length}};
  }
  return bars;
}

}  // namespace quorin::ui
