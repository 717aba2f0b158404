/*
 * Asks for the thumbnails a window shows and turns finished decodes into textures. Requests come
 * from the visible rows of the active tab in each laid-out pane, are put in order and then go one
 * by one to the decode scheduler. Pictures that are ready go to the renderer, and the keys of
 * textures it pushed out to make room are added to a list shared by the whole application.
 */
#include "app/frame/preview_frame.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "fs/layouts/grid_layout.h"
#include "preview/decode_scheduler.h"
#include "preview/frame_requests.h"
#include "preview/image_records.h"
#include "preview/text_sheet_records.h"
#include "ui/nav/pane_header_metrics.h"
#include "ui/panes/pane.h"
#include "ui/panes/visible_item_ranges.h"

namespace quorin::app {

namespace {

// The thumbnails of the files a tab shows in rows [first, end).
void request_rows(std::vector<preview::PreviewRequest>& out, const fs::FileTab& tab, std::size_t first,
                  std::size_t end, preview::ThumbnailPlace place) {
  // The layout's range may reach past the rows: [20, 60) on a tab of 45 rows stops at 45, and a
  // start beyond the end asks for nothing.
  end = std::min(end, tab.rows.size());
  for (std::size_t i = first; i < end; ++i) {
    const std::size_t index = tab.rows[i].entry;
    if (index >= tab.entries.size()) continue;
    const fs::DirEntry& entry = tab.entries[index];
    if (entry.is_folder) continue;
    // The stamp is built from size and modification time, so a file rewritten under the same path
    // can be told from its earlier content.
    preview::request_item_previews(out, entry.path, preview::FileStamp::of(entry.size, entry.modified), place, false);
  }
}

// What the panes show of pictures now: the visible cells of icon grids and
// the gallery's filmstrip. The preview panel, preview tabs and paged
// documents add their requests here as their views arrive.
std::vector<preview::PreviewRequest> frame_requests(const ui::UiState& ui, const ui::PaneLayout& layout) {
  std::vector<preview::PreviewRequest> out;
  for (const ui::PaneRect& r : layout.rects) {
    const ui::Pane* pane = ui::find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    const fs::FileTab& tab = ui::active_tab(*pane);
    const float scroll = std::max(tab.list_scroll, 0.0F);
    const float height = std::max(r.rect.height, 0.0F);
    if (tab.view_mode == fs::ViewMode::Icons) {
      // A scroll of 300 in a pane 600 high asks for the rows between 300 and 900; a negative
      // scroll was raised to 0 above.
      const fs::RowRange rows = fs::grid_layout(tab, r.rect.width).grid_visible_range(scroll, scroll + height);
      request_rows(out, tab, rows.start, rows.end, preview::ThumbnailPlace::IconGrid);
    } else if (tab.view_mode == fs::ViewMode::Gallery) {
      const auto items = ui::visible_item_ranges(tab, r.rect.width, height, 0.0F,
                                                 ui::pane_header_metrics(pane->tab_strip_height));
      // The result can hold other kinds of range; only a split range has a filmstrip, and anything
      // else requests nothing.
      if (const auto* strip = std::get_if<fs::SplitRange>(&items)) {
        request_rows(out, tab, strip->start, strip->end, preview::ThumbnailPlace::Filmstrip);
      }
    }
  }
  return out;
}

}  // namespace

void prepare_window_previews(App& app, AppWindow& w, const ui::PaneLayout& layout, gpu::UiRenderer& renderer) {
  preview::apply_pending_texts(w.ui.preview);
  std::vector<preview::PreviewRequest> requests = frame_requests(w.ui, layout);
  // Recorded before the trim further down, so that the trim comes after this frame's wants are
  // known.
  preview::note_wanted_texts(w.ui.preview, requests);
  preview::order_frame_requests(requests);
  for (const preview::PreviewRequest& request : requests) preview::schedule_preview_decode(w.ui.preview, request);
  preview::trim_text_previews(w.ui.preview);

  const auto evicted = preview::apply_pending_images(
      w.ui.preview,
      [&renderer](std::uint64_t key, std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba)
          -> std::optional<std::vector<std::uint64_t>> {
        auto dropped = renderer.upload_preview_texture(key, width, height, rgba);
        // No value means the upload failed, which differs from an empty list: a picture stored
        // without pushing another out.
        if (!dropped) return std::nullopt;
        return std::move(*dropped);
      });
  app.drain.evicted_textures.insert(app.drain.evicted_textures.end(), evicted.begin(), evicted.end());
}

}  // namespace quorin::app
