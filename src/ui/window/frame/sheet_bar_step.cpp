/*
 * Feeds the spreadsheet selection bar from the focused pane. The lookup goes from pane to tab to
 * previewed file to cached sheet and gives up at the first gap. That empty result is handed on
 * like a found one, which is how the bar gets cleared.
 */
#include "ui/window/frame/sheet_bar_step.h"

#include "preview/requests/file_kinds.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

std::optional<SheetBarSource> focused_sheet_selection(const UiState& ui, const PreviewFrameMemory& memory) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  if (tab.preview == nullptr || !tab.sheet_selection.set) return std::nullopt;
  const std::optional<std::string> path = shown_preview_item(ui, tab);
  if (!path || !preview::is_spreadsheet_file(*path)) return std::nullopt;
  const TabPreviewMemory* kept = tab_memory(memory, tab);
  // The remembered sheet number counts only for the file it was stored with; for another path it
  // would be stale, so sheet 0 is taken.
  const std::uint64_t sheet = kept != nullptr && kept->sheet_view.path == *path ? kept->sheet_view.sheet : 0;
  const std::uint64_t key = preview::sheet_cache_key(*path, sheet);
  const auto it = ui.preview.sheet_cache.find(key);
  // Finding the key is not enough: it is a 64-bit number made from path and sheet, so the entry
  // must also belong to this path.
  if (it == ui.preview.sheet_cache.end() || !preview::key_belongs_to(ui.preview, key, *path)) return std::nullopt;
  // `preview` points into the cache entry, so the source must be used up before `sheet_cache`
  // changes.
  return SheetBarSource{
      .pane_id = pane.id, .sheet = sheet, .selection = tab.sheet_selection, .preview = &it->second};
}

}  // namespace

bool prepare_sheet_selection_bar(UiState& ui, const PreviewFrameMemory& memory, text::FontContext& fonts) {
  return follow_sheet_selection(ui.sheet_bar, focused_sheet_selection(ui, memory), fonts);
}

}  // namespace quorin::ui
