/*
 * Draws a pane's two drop-downs, the back/forward history and the breadcrumb's folder list, on one
 * shared frame. Both work out which slice of their list is visible, turn list indexes into row
 * numbers within that slice, draw the frame with its highlights, and then put the scrollbar and
 * the labels on top. Panel rectangles start out relative to the pane and are moved to its origin
 * before anything is drawn. Rows share one geometry, so fills and labels line up only while both
 * use the same row height and 4 px top margin.
 */
#include "ui/chrome/pane_paint/pane_dropdowns.h"

#include <algorithm>

#include "fs/tabs/history_popup.h"
#include "gpu/shapes.h"
#include "store/settings/settings_table.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/kit/overlay/overlay_widgets.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kIconSlot = 26.0F;  // icon and gap before a row's text

// Rows start 4 px below the panel's top and keep 2 px free at each side: with the panel at y 100
// and rows of 24, row 2 begins at 152.
Rect row_rect(const Rect& panel, std::size_t row, float row_height) {
  return Rect{panel.x + 2.0F, panel.y + 4.0F + static_cast<float>(row) * row_height, panel.width - 4.0F, row_height};
}

void fill_row(gpu::DrawList& list, gpu::Color colour, const Rect& r) {
  list.rects.push_back(gpu::rect_instance(colour, r.x, r.y, r.width, r.height, 6.0F));
}

// One row's folder icon and text, the text cut to `text_width`.
void draw_row_label(const DropdownCanvas& c, const ui::TabLabel& label, gpu::Color colour, float x, float top,
                    float row_height, float text_width) {
  if (c.icons != nullptr) {
    // Centres a 16 px icon in the row, so a 28 px row puts it 6 px down. The text keeps its indent
    // even without icons.
    draw_row_icon(c.list, *c.icons, fs::IconKey::folder(), x + 6.0F, top + (row_height - 16.0F) / 2.0F);
  }
  if (label.layout) {
    draw_text_truncated(c.list, *label.layout, c.ellipsis, colour, c.glyph_size, x + kIconSlot,
                        std::max(0.0F, text_width), top + 0.75F * row_height);
  }
}

// Gives no row when there is no index, and passes on the popup's answer for an entry outside the
// rows it shows.
std::optional<std::size_t> shown_row(const fs::HistoryPopup& popup, std::optional<std::size_t> history_index) {
  return history_index ? fs::history_popup_row_of(popup, *history_index) : std::nullopt;
}

}  // namespace

void draw_dropdown_frame(gpu::DrawList& list, const store::ThemePalette& palette, const Rect& panel,
                         std::optional<std::size_t> current_row, std::optional<std::size_t> hovered_row, float x0,
                         float y0, float row_height) {
  const Rect at{panel.x + x0, panel.y + y0, panel.width, panel.height};
  // Registered for the moved panel, so that what lies beneath the drop-down does not react to the
  // pointer.
  occlude_hover(at.x, at.y, at.width, at.height);
  list.rects.push_back(gpu::rect_instance(palette[PaletteRole::bg_float], at.x, at.y, at.width, at.height, 8.0F));
  // The hovered row is filled after the current one, so its wash lies on top if both are the same
  // row.
  if (current_row) fill_row(list, palette[PaletteRole::accent_tint], row_rect(at, *current_row, row_height));
  if (hovered_row) fill_row(list, palette[PaletteRole::accent_wash], row_rect(at, *hovered_row, row_height));
}


void draw_history_dropdown(const DropdownCanvas& c, const Rect& pane_rect, const Pane& pane) {
  // The panel hangs from the first header control and lists the active tab's history, so without
  // either there is nothing to draw.
  if (!pane.history_open || !pane.header_controls[0] || pane.tabs.empty()) return;
  const Tab& tab = active_tab(pane);
  // The popup depends on the scroll position and the duplicates setting, so a row number is not a
  // history index; the code below converts through the popup in both directions.
  const fs::HistoryPopup popup = fs::build_history_popup(tab, pane.history_scroll, store::nav_history_dedup());
  const float band_top = pane_header_metrics(pane.tab_strip_height).tab_strip;
  const Rect local = history_dropdown_rect(popup.visible, band_top, pane.header_controls, pane_rect.width);
  const Rect panel{local.x + pane_rect.x, local.y + pane_rect.y, local.width, local.height};

  const std::optional<std::size_t> current = fs::history_popup_row_of(popup, tab.history_index);
  const std::optional<std::size_t> marked = shown_row(popup, pane.history_highlight);
  std::optional<std::size_t> hovered;
  // The payload is a history index only under this hover code. The current and the marked row have
  // fills of their own and get no hover wash.
  if (pane.header_hover.code == static_cast<std::int64_t>(HeaderElement::HistoryRow)) {
    hovered = shown_row(popup, static_cast<std::size_t>(pane.header_hover.payload));
    if (hovered == current || hovered == marked) hovered.reset();
  }
  // `panel` already includes the pane's origin, hence the zero offsets here.
  draw_dropdown_frame(c.list, c.palette, panel, current, hovered, 0.0F, 0.0F, kHistoryRow);
  const std::optional<ListScrollbar> bar = history_list_scrollbar(popup.total, popup.first, panel);
  if (bar) draw_list_scrollbar(c.list.rects, c.palette, *bar, 1.0F);

  if (marked) {
    const Rect r = row_rect(panel, *marked, kHistoryRow);
    fill_row(c.list, c.palette[PaletteRole::accent_tint], r);
    c.list.rects.push_back(gpu::rect_instance(c.palette[PaletteRole::accent], r.x, r.y, 2.0F, kHistoryRow, 1.0F));
  }

  // Leaves 8 px at the right, and 12 more beside a scrollbar: a 280 px panel gives 246 px of text,
  // or 234 with the bar.
  const float text_width = panel.width - kIconSlot - 8.0F - (bar ? 12.0F : 0.0F);
  for (std::size_t row = 0; row < popup.visible; ++row) {
    const std::optional<std::size_t> index = fs::visible_window_item(popup, row);
    // An entry without a shaped label leaves its row blank; the rows after it keep their places,
    // since positions come from `row`.
    if (!index || *index >= pane.history_labels.size()) continue;
    const gpu::Color colour =
        c.palette[*index == tab.history_index ? PaletteRole::on_accent_text : PaletteRole::text_2];
    draw_row_label(c, pane.history_labels[*index], colour, panel.x,
                   panel.y + 4.0F + static_cast<float>(row) * kHistoryRow, kHistoryRow, text_width);
  }
}

void draw_folder_list_dropdown(const DropdownCanvas& c, const Pane& pane, float x0, float y0) {
  if (!pane.subfolder_dropdown) return;
  const SubfolderDropdown& dropdown = *pane.subfolder_dropdown;
  const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
  const Rect panel = subfolder_dropdown_rect(dropdown, metrics.tab_strip + metrics.toolbar_row);
  const ShownRows shown = folder_list_rows(dropdown.rows.size(), dropdown.first);
  std::optional<std::size_t> highlighted;
  // Turns the selected index into a visible row: with first 10 and count 8, entry 12 is row 2. A
  // selection scrolled out of view gets no highlight.
  if (dropdown.selected && *dropdown.selected >= shown.first && *dropdown.selected < shown.first + shown.count) {
    highlighted = *dropdown.selected - shown.first;
  }
  // Here `panel` is still pane-local and the frame adds the origin itself; `at` repeats that move
  // for scrollbar and labels. The selection takes the hovered row's place, so it gets the wash and
  // not the tint.
  draw_dropdown_frame(c.list, c.palette, panel, std::nullopt, highlighted, x0, y0, kFolderRow);
  const Rect at{panel.x + x0, panel.y + y0, panel.width, panel.height};
  const std::optional<ListScrollbar> bar = folder_list_scrollbar(dropdown.rows.size(), shown.first, at);
  if (bar) draw_list_scrollbar(c.list.rects, c.palette, *bar, 1.0F);
  // The scrollbar costs the text 12 px, as in the history list.
  const float text_width = bar ? 214.0F : 226.0F;
  for (std::size_t i = 0; i < shown.count; ++i) {
    draw_row_label(c, dropdown.rows[shown.first + i].name, c.palette[PaletteRole::text_2], at.x,
                   at.y + 4.0F + static_cast<float>(i) * kFolderRow, kFolderRow, text_width);
  }
}

}  // namespace quorin::ui
