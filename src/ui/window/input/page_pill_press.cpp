/*
 * Finds the page-number pill under a point and turns a press on it into an open go-to-page field.
 * The hit is worked out afresh from the pane's active tab and the cached page count, and the field
 * lives in ui.page_jump, which holds one at a time for the window.
 */
#include "ui/window/input/page_pill_press.h"

#include <string>

#include "preview/requests/image_records.h"
#include "store/settings/look_settings.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/geometry/card_field_anchor.h"

namespace quorin::ui {

std::optional<PagePillHit> page_pill_at(const UiState& ui, const Pane& pane, const PreviewOverlayPress& at) {
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  const std::optional<std::string> item = shown_preview_item(ui, tab);
  // No shown item and an unknown page count both become 0, so the test below also guarantees that
  // `item` holds a value from there on.
  const std::uint16_t pages = item ? preview::cached_page_count(ui.preview, *item).value_or(0) : 0;
  if (pages < 2) return std::nullopt;
  const std::optional<CardFieldAnchor> anchor = card_field_anchor(ui, pane.id, at.window_w, at.window_h);
  if (!anchor || !touches_point(page_pill_rect(anchor->panel, store::font_size()), at.x, at.y)) return std::nullopt;
  const WindowPreviewLookup previews(ui.preview);
  return PagePillHit{.pane_id = pane.id,
                     .page = shown_page(tab, pages, anchor->panel, page_aspect(previews, *item)),
                     .pages = pages};
}

bool press_page_pill(UiState& ui, text::FontContext& fonts, const Pane& pane, const PreviewOverlayPress& press,
                     const std::function<void(float, float)>& field_click) {
  const std::optional<PagePillHit> hit = page_pill_at(ui, pane, press);
  if (ui.page_jump && ui.page_jump->pane_id == pane.id) {
    // The field lies over the pill; its text area reaches 8 px past the
    // caret's room on the right.
    const std::optional<Rect> text = card_field_text_area(ui, TextFocusKind::PageJump, press.window_w, press.window_h);
    const bool on_field = text && touches_point(Rect{text->x, text->y, text->width + 8.0F, text->height}, press.x, press.y);
    // Either area is enough: a press on the field's text beyond the pill's edge still places the
    // caret.
    if (!hit && !on_field) return false;
    if (field_click) field_click(press.x, press.y);
    return true;
  }
  if (!hit) return false;
  PageJumpInput input{.field = text::new_text_field(fonts), .pane_id = hit->pane_id};
  // The hit counts pages from 0, so page 4 is written as "5". The text has to be in the field
  // before it can be selected.
  text::insert_text(input.field, std::to_string(hit->page + 1U), fonts);
  text::select_all_text(input.field);
  // Replaces a field that was open on another pane.
  ui.page_jump = std::move(input);
  return true;
}

}  // namespace quorin::ui
