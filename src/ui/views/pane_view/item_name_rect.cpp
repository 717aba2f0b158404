#include "ui/views/pane_view/item_name_rect.h"

#include <algorithm>

#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/gallery_position.h"
#include "fs/tabs/selection.h"
#include "text/text_layout.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/icons/window_thumbnails.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/rename/view_name_metrics.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {
namespace {

// The indent step, the expander and its gap, and the icon column before a
// name's text.
constexpr float kIndentStep = 16.0F, kBeforeIcon = 12.0F + 4.0F, kIconColumn = 26.0F;
constexpr float kMinWidth = 60.0F;

std::optional<Rect> item_name_rect_icons(const Pane& pane, float width, float height, std::string_view path) {
  const std::optional<std::size_t> row = fs::row_of_path(active_tab(pane), path);
  if (!row) return std::nullopt;
  return icons_item_name_rect(pane, width, height, *row);
}

std::optional<Rect> item_name_rect_columns(const Pane& pane, float width, float height, std::string_view path) {
  const float top = pane_header_height(pane_header_metrics(pane.tab_strip_height), false) + 4.0F * store::spacing();
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  return columns_view_item_name_rect(active_tab(pane), path,
                                     ColumnsBand{.width = width, .height = height, .bottom = band, .top = top});
}

}  // namespace

std::optional<Rect> item_name_rect_details(const Pane& pane, float width, float height, std::string_view path) {
  const Tab& tab = active_tab(pane);
  const std::optional<std::size_t> row = fs::row_of_path(tab, path);
  if (!row) return std::nullopt;
  const DetailsListGeometry g = details_list_geometry(pane, width, height);
  const float y = g.list_top - tab.list_scroll + details_list_layout(tab).row_y(*row);
  if (y + g.row_height <= g.list_top || y >= g.area_height - g.bottom_reserve) return std::nullopt;
  const float depth = static_cast<float>(tab.rows[*row].depth);
  const float x = g.columns.margin + depth * kIndentStep + kBeforeIcon + kIconColumn;
  const float right = g.columns.margin + g.columns.name_width;
  return Rect{x, y, std::max(right - x, kMinWidth), g.row_height};
}

std::optional<StageCaptionPlace> stage_caption_place(const PreviewLookup& previews, const Pane& pane, float width,
                                                     float height) {
  const Tab& tab = active_tab(pane);
  if (tab.rows.empty()) return std::nullopt;
  const std::size_t entry = tab.rows[ui::gallery_row(tab)].entry;
  if (entry >= tab.entries.size()) return std::nullopt;
  const GalleryPaneArea local = gallery_pane_area(pane, width, height);
  const Rect stage = gallery_split(tab, local.area, local.bottom).image;
  // The stage shows a card above the caption when a picture, the text or
  // the first sheet is ready, as its painter decides.
  const ThumbnailLookup thumbnails = window_thumbnails(previews, tab);
  const std::string& item_path = tab.entries[entry].path;
  const bool card = (thumbnails && thumbnails(entry).has_value()) || previews.text_preview(item_path) != nullptr ||
                    previews.sheet_preview(item_path, 0) != nullptr;
  const StageItem item{.folder = tab.entries[entry].is_folder, .hovered = false, .card_preview = card};
  const std::optional<float> baseline = stage_caption_baseline(tab, stage, item);
  if (!baseline || !(stage.width > 0.0F) || !(stage.height > 0.0F)) return std::nullopt;
  return StageCaptionPlace{stage, *baseline};
}

std::optional<Rect> item_name_rect_gallery(const PreviewLookup& previews, const Pane& pane, float width,
                                           float height, std::string_view path) {
  const Tab& tab = active_tab(pane);
  const std::optional<std::size_t> row = fs::row_of_path(tab, path);
  if (!row || tab.rows.empty() || ui::gallery_row(tab) != *row) return std::nullopt;
  const std::optional<StageCaptionPlace> place = stage_caption_place(previews, pane, width, height);
  if (!place) return std::nullopt;
  const std::optional<ui::EntryRowRefs> refs = ui::entry_row_refs(tab, tab.rows[*row].entry);
  const float name_width = refs && refs->name.layout ? text::text_width(*refs->name.layout) : 0.0F;
  return stage_name_rect(place->stage, place->baseline, name_width, ui_line_height());
}

std::optional<Rect> item_name_rect(const PreviewLookup& previews, const Pane& pane, const Rect& pane_rect,
                                   std::string_view path) {
  if (pane.tabs.empty()) return std::nullopt;
  const Rect& r = pane_rect;
  std::optional<Rect> local;
  switch (active_tab(pane).view_mode) {
    case fs::ViewMode::Details: local = item_name_rect_details(pane, r.width, r.height, path); break;
    case fs::ViewMode::Icons: local = item_name_rect_icons(pane, r.width, r.height, path); break;
    case fs::ViewMode::Gallery: local = item_name_rect_gallery(previews, pane, r.width, r.height, path); break;
    case fs::ViewMode::Columns: local = item_name_rect_columns(pane, r.width, r.height, path); break;
  }
  if (!local) return std::nullopt;
  return Rect{r.x + local->x, r.y + local->y, local->width, local->height};
}

void place_editor_in_pane(InlineEditor& editor, const PreviewLookup& previews, const Pane& pane,
                          const std::optional<Rect>& pane_rect, std::string_view path, text::FontContext& fonts) {
  if (!pane.tabs.empty()) {
    const ui::ItemMetrics size = view_name_metrics(active_tab(pane));
    text::set_font_override(editor.field, size.font_size, size.line_height, fonts);
  }
  const std::optional<Rect> rect = pane_rect ? item_name_rect(previews, pane, *pane_rect, path) : std::nullopt;
  std::optional<InlineEditorBox> box;
  if (rect) box = InlineEditorBox{.x = rect->x, .y = rect->y, .width = rect->width, .min_height = rect->height};
  set_inline_editor_box(editor, box, fonts);
}

}  // namespace quorin::ui
