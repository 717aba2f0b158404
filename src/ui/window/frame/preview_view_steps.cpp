/*
 * Keeps what tabs remember about shown files in step with the files themselves: thumbnail sizes
 * flow into grid entries, text previews read on from their scroll position, and pages and sheets
 * start over when the file changes. The reset has to run before the frame's requests, so that they
 * ask for the new file's first page and sheet; learning sizes relies on the icon range those
 * requests store.
 */
#include "ui/window/frame/preview_view_steps.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/gallery_position.h"
#include "preview/requests/decode_scheduler.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/look_settings.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

// A side of 70000 becomes 65535; a bare cast would wrap it to 4464 and spoil the aspect ratio.
std::uint16_t saturated_side(std::uint32_t side) { return static_cast<std::uint16_t>(std::min<std::uint32_t>(side, 0xFFFF)); }


}  // namespace

void learn_thumbnail_sizes(UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout) {
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    Tab& tab = active_tab(*pane);
    const TabPreviewMemory* kept = tab_memory(memory, tab);
    if (tab.preview || tab.view_mode != fs::ViewMode::Icons || kept == nullptr || !kept->icon_range) continue;
    if (!ui::icon_cell_metrics(tab.shown_icon_level).shows_icon) continue;
    const auto [first, end] = *kept->icon_range;
    bool changed = false;
    // The kept range can outlast the rows it was taken from, so its end is limited to the present
    // row count.
    for (std::size_t row = first; row < std::min(end, tab.rows.size()); ++row) {
      const std::size_t index = tab.rows[row].entry;
      if (index >= tab.entries.size()) continue;
      fs::DirEntry& entry = tab.entries[index];
      if (entry.is_folder) continue;
      std::uint64_t key = 0;
      if (preview::is_media_file(entry.path)) {
        key = preview::thumbnail_key(entry.path);
      } else if (preview::is_pdf_file(entry.path)) {
        key = preview::pdf_thumbnail_key(entry.path);
      } else {
        continue;
      }
      const std::optional<preview::ImageSize> found = preview::shown_image(ui.preview, key, entry.path);
      // With no picture to show yet, the entry keeps the size it has and is looked up again on a
      // later frame.
      if (!found) continue;
      const std::uint16_t width = saturated_side(found->width);
      const std::uint16_t height = saturated_side(found->height);
      // The saturated sides are compared, not the decoded ones; otherwise a side above 65535 would
      // differ on each frame and keep the grid laying itself out again.
      if (entry.image_width == width && entry.image_height == height) continue;
      entry.image_width = width;
      entry.image_height = height;
      changed = true;
    }
    // One step per tab is enough, however many entries changed.
    if (changed) tab.layout_generation += 1;
  }
}

void continue_shown_texts(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout,
                          const std::optional<PreviewFind>& find) {
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    Tab& tab = active_tab(*pane);
    const std::optional<std::string> path = shown_preview_item(ui, tab);
    if (!path || !preview::is_text_file(*path)) continue;
    TextViewMemory& view = memory.tabs[tab.tab_id].text_view;
    // Done before the scroll is read below, so a new file is not read on from the old file's
    // position.
    if (view.path != *path) view = TextViewMemory{.path = *path, .scroll = 0.0F};
    const PaneViewGeometry g = *pane_view_geometry_at(*pane, r.rect);
    const std::optional<Rect> panel = info_panel_rect(tab, g);
    // The pane must match as well as the path: with one file shown in two panes, the search counts
    // for the pane whose find bar asked. An empty query does not count as searching.
    const bool searching = find && find->pane_id == pane->id && find->path == *path && !find->query.empty();
    preview::continue_text_preview(ui.preview, preview::main_preview_key(*path), *path,
                                   preview::TextViewport{.view_height = panel ? panel->height : 0.0F,
                                                         .scroll = view.scroll,
                                                         .font_size = store::font_size(),
                                                         .searching = searching});
  }
}

void reset_per_file_views(UiState& ui, PreviewFrameMemory& memory) {
  walk_panes(ui.pane_root, [&ui, &memory](Pane& pane) {
    if (pane.tabs.empty()) return;
    Tab& tab = active_tab(pane);
    const std::optional<std::string> path = shown_preview_item(ui, tab);
    // With no item shown the memory is left alone, so the same file coming back keeps its page.
    if (!path) return;
    TabPreviewMemory& kept = memory.tabs[tab.tab_id];
    if (preview::is_pdf_or_previewable(*path) && kept.paged_item_path != *path) {
      kept.paged_item_path = *path;
      tab.current_page = 0;
    }
    // Sheets have a memory apart from pages, so a text file shown in between leaves the
    // spreadsheet's sheet and scroll as they were.
    if (preview::is_spreadsheet_file(*path) && kept.sheet_view.path != *path) {
      kept.sheet_view = SheetViewMemory{.path = *path, .sheet = 0, .scroll_x = 0.0F, .scroll_y = 0.0F};
      // Selections are cleared for preview tabs alone; other tabs keep theirs here.
      if (tab.preview) {
        tab.sheet_selection = fs::SheetSelection{};
        tab.cell_text_selection = fs::CellTextRange{};
      }
    }
  });
}

}  // namespace quorin::ui
