/*
 * Draws a file's text or sheet into the info panel's card and tells the caller which it was. A
 * loaded text preview comes first, then a sheet if the path is a spreadsheet's; `None` means
 * nothing was drawn. The scroll comes from the kept view memory, the selection from the tab and
 * the matches from the open find bar. Memory and find bar each carry a path, and they are used
 * only when it is the drawn one, so one file's scroll or matches are not put on another.
 */
#include "ui/views/preview/info_panel_cards.h"

#include "preview/requests/file_kinds.h"
#include "store/themes/theme_palette.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/preview/sheet_card_paint.h"
#include "ui/views/preview/text_card_paint.h"

namespace quorin::ui {

TextOrSheet draw_text_or_sheet_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& content, const Tab& tab,
                                    std::string_view path, const InfoPanelWindow& window) {
  const TabPreviewMemory* kept = window.kept;
  const store::ThemePalette& palette = store::theme_palette();
  if (const preview::TextPreview* text = window.lookup.text_preview(path)) {
    const float scroll = kept != nullptr && kept->text_view.path == path ? kept->text_view.scroll : 0.0F;
    TextCardMarks marks;
    marks.selection = tab.text_selection;
    // The current index means something only beside a list of matches, so both are set together or
    // not at all.
    if (window.find != nullptr && window.find->path == path && !window.find->results.text_matches.empty()) {
      marks.matches = window.find->results.text_matches;
      marks.current_match = window.find->results.current;
    }
    draw_text_card(layers, layer,
                   TextCardPaint{.card = content,
                                 .text = text,
                                 .digits = &window.labels.digits,
                                 .notice = &window.labels.text_cap_marker,
                                 .scroll_x = 0.0F,
                                 .scroll_y = scroll,
                                 .font_size = window.font_size,
                                 .palette = &palette,
                                 .marks = marks});
    return TextOrSheet::Text;
  }
  if (!preview::is_spreadsheet_file(path)) return TextOrSheet::None;
  // `view` may refer to `fresh`, so `fresh` has to live until the card is drawn. It stands for a
  // file without kept memory: its default sheet and scroll.
  const SheetViewMemory fresh{};
  const SheetViewMemory& view = kept != nullptr && kept->sheet_view.path == path ? kept->sheet_view : fresh;
  const preview::SheetPreview* sheet = window.lookup.sheet_preview(path, view.sheet);
  // A spreadsheet whose sheet the lookup does not have ends as `None` too, like a file of another
  // kind.
  if (sheet == nullptr) return TextOrSheet::None;
  SheetCardView marks;
  marks.selection = tab.sheet_selection;
  if (window.find != nullptr && window.find->path == path) {
    // Set even without matches, so the painter can tell an open bar that found nothing from no
    // bar.
    marks.find_bar_shown = true;
    if (!window.find->results.cell_matches.empty()) {
      marks.matches = window.find->results.cell_matches;
      marks.current_match = window.find->results.current;
    }
  }
  // The bar's labels describe a cell of one sheet, so they are left out while another sheet is
  // shown.
  if (window.sheet_bar != nullptr && window.sheet_bar->sheet == view.sheet) {
    marks.inspector = CellInspector{.address = &window.sheet_bar->reference_label,
                                    .content = &window.sheet_bar->cell_label,
                                    .selected = std::nullopt};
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
  return TextOrSheet::Sheet;
}

}  // namespace quorin::ui
