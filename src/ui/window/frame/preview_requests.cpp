/*
 * Turns the laid-out panes into one frame's decode requests and hands them to the scheduler. A
 * builder visits the panes in layout order and, by the active tab's kind and view mode, appends to
 * a single shared result; it reads the window state and the per-tab memory but changes neither.
 * The frame step then writes the icon ranges back into that memory, which is how the next frame
 * can tell whether a grid has moved, and only afterwards orders and schedules what was collected.
 */
#include "ui/window/frame/preview_requests.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "fs/locations/location.h"
#include "fs/tabs/selection.h"
#include "preview/requests/decode_scheduler.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/frame_requests.h"
#include "preview/requests/image_records.h"
#include "preview/requests/key_owners.h"
#include "preview/text/text_sheet_records.h"
#include "store/settings/view_levels.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/item_arrangement/view_extent.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/pane_view/visible_item_ranges.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/walks/gallery_request_timing.h"
#include "ui/window/walks/preview_walks.h"

namespace quorin::ui {

namespace {

// The stamp comes from the size and time already held in the entry, so building requests asks
// nothing of the file system here.
preview::FileStamp stamp_of(const fs::DirEntry& entry) {
  return preview::FileStamp::of(entry.size, entry.modified);
}

// Both steps are bounds-checked, first the row and then the entry index it holds, so a row that no
// longer fits the tab gives null and the callers pass over it.
const fs::DirEntry* entry_at_row(const Tab& tab, std::size_t row) {
  if (row >= tab.rows.size()) return nullptr;
  const std::size_t index = tab.rows[row].entry;
  return index < tab.entries.size() ? &tab.entries[index] : nullptr;
}

class Builder {
 public:
  Builder(const UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout, FramePreviewRequests& out)
      : ui_(ui), memory_(memory), layout_(layout), out_(out) {}

  void pane(const Pane& pane, const Rect& rect) {
    // Set before any branch, because shown_pages needs the pane to find the card's rectangle in
    // the window.
    pane_ = &pane;
    const Tab& tab = active_tab(pane);
    if (tab.preview) {
      preview_tab(tab);
      return;
    }
    switch (tab.view_mode) {
      case fs::ViewMode::Icons:
        // The grid's thumbnails are appended first; the fall-through then adds the docked panel's
        // item by the same steps as the details view.
        icon_grid(pane, tab, rect);
        [[fallthrough]];
      case fs::ViewMode::Details:
        if (side_details_shown(tab)) {
          if (const auto index = fs::focus_name_index(tab)) shown_entry(tab, tab.entries[*index], true);
        }
        return;
      case fs::ViewMode::Gallery: gallery(pane, tab, rect); return;
      case fs::ViewMode::Columns:
        if (const auto index = preview_column_entry(tab); index && *index < tab.entries.size()) {
          shown_entry(tab, tab.entries[*index], true);
        }
        return;
    }
  }

 private:
  // A preview tab shows one file when what it follows resolves to one.
  void preview_tab(const Tab& tab) {
    const FollowTarget target = resolve_preview(ui_.pane_root, *tab.preview, ui_.focused_pane_id);
    if (target.kind != FollowTarget::Kind::Item || !target.item) return;
    const fs::DirEntry* listed = followed_entry(ui_.pane_root, *target.item);
    if (listed != nullptr) {
      if (listed->is_folder) return;
      shown_entry(tab, *listed, true);
      return;
    }
    // An item found in no listing has no size or time to stamp it with, so it is asked for under
    // its own path with an empty stamp.
    shown(tab, *target.item, preview::FileStamp{}, true);
  }

  void icon_grid(const Pane& pane, const Tab& tab, const Rect& rect) {
    const PaneHeaderMetrics header = pane_header_metrics(pane.tab_strip_height);
    const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
    const ListArea list = split_preview_panel(tab, header, rect.width, rect.height, band).list;
    const ui::RowRange visible = ui::icon_view_visible_range(tab, list.height, list.top, list.width, list.bottom);
    // The visible range may reach past the rows, so both ends are clamped. With 60 rows, 40 to 75
    // becomes 40 to 60, and 80 to 90 becomes the empty range 60 to 60.
    const std::size_t first = std::min(visible.start, tab.rows.size());
    const std::size_t end = std::clamp(visible.end, first, tab.rows.size());
    const TabPreviewMemory* kept = tab_memory(memory_, tab);
    // A tab without memory, or with no range kept yet, counts as changed, so plug-in thumbnails
    // are held back on a grid's first frame too. If rows 0 to 20 become 4 to 24, this frame notes
    // the new range without plug-ins; the next frame finds 4 to 24 again and lets them in.
    const bool changed = kept == nullptr || kept->icon_range != std::pair{first, end};
    if (changed) out_.icon_ranges.push_back({pane.id, first, end});
    // Large pictures need both an HD icon step and a visible count within the limit.
    const bool large = store::is_hd_icon_step(tab.icon_level) && end - first <= kLargeGridItems;
    for (std::size_t row = first; row < end; ++row) {
      if (const fs::DirEntry* entry = entry_at_row(tab, row)) grid_entry(*entry, large, !changed);
    }
  }

  void gallery(const Pane& pane, const Tab& tab, const Rect& rect) {
    if (tab.rows.empty() || std::abs(tab.gallery_index - tab.gallery_target) >= kGallerySettled) return;
    // The stage item goes first and without a thumbnail request; the loop below asks for the
    // filmstrip's thumbnails.
    if (const fs::DirEntry* entry = entry_at_row(tab, ui::gallery_row(tab))) shown_entry(tab, *entry, false);
    const VisibleItems items =
        visible_item_ranges(tab, rect.width, rect.height, 0.0F, pane_header_metrics(pane.tab_strip_height));
    // The result is a variant, and just this alternative carries a filmstrip range. Plug-ins are
    // allowed at once, since a gliding gallery has already returned above.
    if (const auto* strip = std::get_if<ui::SplitRange>(&items)) {
      for (std::size_t row = strip->start; row < std::min(strip->end, tab.rows.size()); ++row) {
        if (const fs::DirEntry* entry = entry_at_row(tab, row)) grid_entry(*entry, false, true);
      }
    }
  }

  // Requests use entry.path, the same path learn_thumbnail_sizes builds its keys from; changing
  // one without the other would keep the grid from finding its sizes.
  void grid_entry(const fs::DirEntry& entry, bool large, bool allow_plugins) {
    if (entry.is_folder) return;
    preview::request_item_previews(out_.requests, entry.path, stamp_of(entry), large, allow_plugins);
  }

  void shown_entry(const Tab& tab, const fs::DirEntry& entry, bool with_thumbnail) {
    if (entry.is_folder) return;
    shown(tab, fs::entry_real_path(entry), stamp_of(entry), with_thumbnail);
  }

  // Everything shown is requested and looked up under the file it is read
  // from (a link's target), as the painters and steps name it.
  void shown(const Tab& tab, const std::string& path, const preview::FileStamp& stamp, bool with_thumbnail) {
    std::vector<std::uint32_t> pages;
    // For other kinds of file the page list stays empty.
    if (preview::is_pdf_or_previewable(path)) pages = shown_pages(tab, path);
    preview::request_shown_item(out_.requests,
                                preview::ShownItem{.path = path,
                                                   .stamp = stamp,
                                                   .sheet = shown_sheet(tab, path),
                                                   .with_thumbnail = with_thumbnail},
                                pages);
  }

  // The pages of a paged file worth decoding: in the continuous strip those
  // in view of the card as it is painted, else the current page and its
  // neighbours.
  std::vector<std::uint32_t> shown_pages(const Tab& tab, const std::string& path) const {
    const auto count = preview::cached_page_count(ui_.preview, path);
    const std::optional<std::uint32_t> known = count ? std::optional<std::uint32_t>(*count) : std::nullopt;
    // Layout 1 starts out as Single and becomes Strip further down only if the page count is
    // cached, is above one, and the pane has a card rectangle. Until then the current page decides
    // what is decoded.
    auto mode = tab.page_layout == 2 ? preview::PageViewMode::Spread : preview::PageViewMode::Single;
    preview::PageStrip strip;
    float view_height = 0.0F;
    const std::optional<Rect> card =
        tab.page_layout == 1 && count && *count > 1 && pane_ != nullptr ? info_panel_rect_in_window(*pane_, layout_)
                                                                        : std::nullopt;
    if (card) {
      const PageStripLayout l = page_strip_layout(*count, card->width, card->height,
                                                  page_aspect(WindowPreviewLookup(ui_.preview), path), tab.zoom);
      mode = preview::PageViewMode::Strip;
      // The pitch is the distance from one page's top to the next, gap included; it has to come
      // from the same card size and zoom as the layout, or the scroll offset would point at the
      // wrong pages.
      strip = preview::PageStrip{.pitch = l.page_height + kPageStripGap, .max_scroll = l.max_scroll};
      view_height = card->height;
    }
    // A scroll that is not finite counts as the top of the strip.
    return preview::pages_to_request(mode, tab.current_page, known, preview::is_pdf_file(path), strip,
                                     std::isfinite(tab.page_scroll) ? tab.page_scroll : 0.0F, view_height);
  }

  // The sheet the tab's sheet view is on, while it shows this file.
  std::uint32_t shown_sheet(const Tab& tab, const std::string& path) const {
    // Memory of another file must not lend its sheet number to this one, so any mismatch falls
    // back to sheet 0.
    const TabPreviewMemory* kept = tab_memory(memory_, tab);
    return kept != nullptr && kept->sheet_view.path == path ? kept->sheet_view.sheet : 0;
  }

  const UiState& ui_;
  const PreviewFrameMemory& memory_;
  const PaneLayout& layout_;
  FramePreviewRequests& out_;
  // The pane being visited; null until pane() runs, which is why shown_pages tests it.
  const Pane* pane_ = nullptr;
};

}  // namespace

FramePreviewRequests build_preview_requests(const UiState& ui, const PreviewFrameMemory& memory,
                                            const PaneLayout& layout) {
  FramePreviewRequests out;
  Builder builder(ui, memory, layout, out);
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    // A rectangle whose pane is not found, or has no tabs, is skipped before the builder takes the
    // active tab.
    if (pane == nullptr || pane->tabs.empty()) continue;
    builder.pane(*pane, r.rect);
  }
  return out;
}

void request_window_previews(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout) {
  // Built before the ranges are stored: the builder compares each grid with the range of the frame
  // before, and storing first would make a scrolling grid look still.
  FramePreviewRequests frame = build_preview_requests(ui, memory, layout);
  preview::begin_request_round(ui.preview);
  preview::note_wanted_texts(ui.preview, frame.requests);
  for (const IconRangeNote& note : frame.icon_ranges) {
    if (const Pane* pane = find_pane_cached(ui, note.pane_id); pane != nullptr && !pane->tabs.empty()) {
      memory.tabs[active_tab(*pane).tab_id].icon_range = std::pair{note.first, note.end};
    }
  }
  preview::order_frame_requests(frame.requests);
  for (const preview::PreviewRequest& request : frame.requests) preview::schedule_preview_decode(ui.preview, request);
  preview::trim_text_previews(ui.preview);
}

}  // namespace quorin::ui
