/*
 * Draws an item in the panel's content rect either as text or as a sheet, and tells the caller
 * which, so that it can draw something else on None. Loaded text is tried first; the sheet path
 * runs only when the lookup has no text for the path. Both paths take scroll from the tab's kept
 * view, selection from the tab and matches from the find bar, paint the card, then lay the
 * scrollbars over it.
 */
#include "ui/views/info_panel/info_panel_cards.h"

#include "preview/requests/file_kinds.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/views/preview/preview_scrollbars.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/preview/sheet_card_paint.h"
#include "ui/views/preview/text_card_paint.h"

namespace quorin::ui {

namespace {

// The card's bars over its content; the one the pointer holds in the accent.
void draw_card_scrollbars(gpu::DrawList& list, const std::optional<PreviewScrollbars>& bars,
                          const InfoPanelWindow& window) {
  if (!bars) return;
  const store::ThemePalette& palette = store::theme_palette();
  // The axis number indexes the bars and is compared with held_scrollbar, so both must use 0 for
  // vertical and 1 for horizontal. With nothing held, the empty optional equals neither, and both
  // thumbs keep the plain colour.
  for (const std::uint8_t axis : {std::uint8_t{0}, std::uint8_t{1}}) {
    const std::optional<PreviewScrollbar>& bar = bars->by_axis(axis);
    if (!bar) continue;
    const gpu::Color thumb = palette[window.held_scrollbar == axis ? store::PaletteEntry::accent
                                                                     : store::PaletteEntry::scrollbar_thumb];
    draw_scrollbar(list.rects, bar->track, palette[store::PaletteEntry::scrollbar_track], bar->thumb, thumb, 1.0F,
                   1.0F);
  }
}

}  // namespace

TextOrSheet draw_text_or_sheet_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& content, const Tab& tab,
                                    std::string_view path, const InfoPanelWindow& window) {
  const TabPreviewMemory* kept = window.kept;
  const store::ThemePalette& palette = store::theme_palette();
  if (const preview::TextPreview* text = window.lookup.text_preview(path)) {
    // The kept view belongs to whichever item was shown last, so its path has to match. Otherwise
    // a default view is used, and the old item's scroll is not applied to this one.
    const TextViewMemory view =
        kept != nullptr && kept->text_view.path == path ? kept->text_view : TextViewMemory{};
    TextCardMarks marks;
    marks.selection = tab.text_selection;
    // Matches are passed on only for this path and when there are some, so current_match is never
    // set without a list to index.
    if (window.find != nullptr && window.find->path == path && !window.find->results.text_matches.empty()) {
      marks.matches = window.find->results.text_matches;
      marks.current_match = window.find->results.current;
    }
    draw_text_card(layers, layer,
                   TextCardPaint{.card = content,
                                 .text = text,
                                 .digits = &window.labels.digits,
                                 .notice = &window.labels.text_cap_marker,
                                 .scroll_x = view.scroll_x,
                                 .scroll_y = view.scroll,
                                 .font_size = window.font_size,
                                 .palette = &palette,
                                 .marks = marks});
    // The bars get the same rect, font size, digit width and scroll as the card just painted; a
    // change to one call has to be made in the other, or the thumbs stop matching the text.
    draw_card_scrollbars(layers.layers[layer],
                         text_card_scrollbars(content, *text, window.font_size, widest_digit_width(window.labels.digits),
                                              view.scroll_x, view.scroll),
                         window);
    return TextOrSheet::Text;
  }
  if (!preview::is_spreadsheet_file(path)) return TextOrSheet::None;
  // A named local, because view below is a reference that is read until the end of the function
  // and may refer to it.
  const SheetViewMemory fresh{};
  const SheetViewMemory& view = kept != nullptr && kept->sheet_view.path == path ? kept->sheet_view : fresh;
  // The sheet is looked up by path and by the sheet number in the view, so a sheet that has not
  // been loaded gives None even if another one of the same file has.
  const preview::SheetPreview* sheet = window.lookup.sheet_preview(path, view.sheet);
  if (sheet == nullptr) return TextOrSheet::None;
  SheetCardView marks;
  marks.selection = tab.sheet_selection;
  if (window.find != nullptr && window.find->path == path) {
    // Set even when the search found nothing, unlike the matches below.
    marks.find_bar_shown = true;
    if (!window.find->results.cell_matches.empty()) {
      marks.matches = window.find->results.cell_matches;
      marks.current_match = window.find->results.current;
    }
  }
  // The bar's labels are used only while it is on the sheet being drawn; after a switch to another
  // sheet they would describe a cell of the old one.
  if (window.sheet_bar != nullptr && window.sheet_bar->sheet == view.sheet) {
    const fs::CellTextRange& marked = tab.cell_text_selection;
    marks.inspector = CellInspector{
        .address = &window.sheet_bar->reference_label,
        .content = &window.sheet_bar->cell_label,
        .selected = marked.set ? std::optional(std::pair(static_cast<std::uint32_t>(marked.start),
                                                         static_cast<std::uint32_t>(marked.end)))
                               : std::nullopt};
  }
  draw_sheet_card(layers, layer,
                  SheetCardPaint{.card = content,
                                 .sheet = sheet,
                                 .digits = &window.labels.digits,
                                 .font_size = window.font_size,
                                 .scroll_x = view.scroll_x,
                                 .scroll_y = view.scroll_y,
                                 .palette = &palette,
                                 .view = marks});
  if (const std::optional<SheetCardLayout> layout =
          sheet_card_layout(content, *sheet, window.font_size, widest_digit_width(window.labels.digits), view.scroll_x,
                            view.scroll_y)) {
    draw_card_scrollbars(layers.layers[layer], sheet_card_scrollbars(*layout), window);
  }
  return TextOrSheet::Sheet;
}

}  // namespace quorin::ui
