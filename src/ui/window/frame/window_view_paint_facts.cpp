/*
 * Gathers what the painter of one pane's file view reads from the window state. Much of it is
 * handed over as pointers into `ui`, so the result is meant for painting while that state stays
 * unchanged. Editors and bars are null when they don't belong to the pane: the rename and password
 * editors follow the focus, while the sheet and find bars follow the pane id they were opened
 * with.
 */
#include "ui/window/frame/window_view_paint_facts.h"

#include "preview/requests/image_records.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/window/find/find_bar_window.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// A pane without tabs is ruled out before `active_tab` is asked for one. A tab with its preview
// off gives no item either.
std::optional<std::string> tab_preview_item(const UiState& ui, const Pane& pane) {
  if (pane.tabs.empty() || !active_tab(pane).preview) return std::nullopt;
  return shown_preview_item(ui, active_tab(pane));
}

// The page count of the item shown by the pane the go-to-page field is on.
std::uint16_t page_jump_pages(const UiState& ui, const Pane& pane) {
  // Zero for panes other than the field's own: with the field on pane 3, painting pane 5 gives 0
  // without looking up an item.
  if (!ui.page_jump || ui.page_jump->pane_id != pane.id || pane.tabs.empty()) return 0;
  const std::optional<std::string> item = shown_preview_item(ui, active_tab(pane));
  // Zero also stands for an item whose page count is not cached.
  return item ? preview::cached_page_count(ui.preview, *item).value_or(0) : 0;
}

}  // namespace

ViewPaintFacts view_paint_facts(const UiState& ui, const Pane& pane, const PreviewLookup& previews) {
  const bool focused = ui.focused_pane_id == pane.id;
  // Focus and pane id are separate tests: with pane 2 focused and the sheet bar on pane 3, pane 3
  // gets the bar but no rename editor. The page field itself is passed to whichever pane is
  // painted; its page count is what depends on the pane.
  return ViewPaintFacts{.focused = focused,
                        .labels = ui.shared_labels,
                        .icons = ui.frame.icons,
                        .cut_contains = ui.frame.cut_contains,
                        .now = ui.frame.now,
                        .utc_offset = ui.frame.utc_offset,
                        .rename = focused && ui.inline_rename ? &*ui.inline_rename : nullptr,
                        .batch = batch_rename_on(ui.batch_rename, pane),
                        .previews = previews,
                        .preview_memory = &ui.preview_memory,
                        .preview_item = tab_preview_item(ui, pane),
                        .capture = ui.pointer.capture,
                        .terminal_restart_hover = ui.hover.terminal_restart,
                        .pointer_x = static_cast<float>(ui.pointer_x),
                        .pointer_y = static_cast<float>(ui.pointer_y),
                        .folder_images = &ui.folder_images,
                        .password = focused && ui.preview_password ? &*ui.preview_password : nullptr,
                        .page_jump = ui.page_jump ? &*ui.page_jump : nullptr,
                        .page_jump_pages = page_jump_pages(ui, pane),
                        .sheet_bar = ui.sheet_bar && ui.sheet_bar->pane_id == pane.id ? &*ui.sheet_bar : nullptr,
                        .find_bar = ui.find_bar && ui.find_bar->pane_id == pane.id ? &*ui.find_bar : nullptr,
                        .find_incomplete = find_has_more(ui, pane.id)};
}

}  // namespace quorin::ui
