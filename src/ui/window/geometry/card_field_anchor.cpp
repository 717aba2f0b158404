/*
 * Finds where the text of the password, go-to-page and find fields lies in the window. Each lookup
 * lays out the pane area again from the window size, finds the pane and its panel or card, and
 * derives the text rectangle from that field's layout. The page and find fields share
 * `card_field_anchor`, while the password field works from the focused pane's card. A missing
 * pane, panel or card gives no rectangle.
 */
#include "ui/window/geometry/card_field_anchor.h"

#include <algorithm>

#include "preview/requests/image_records.h"
#include "store/settings/look_settings.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/info_panel/card_text_fields.h"
#include "ui/views/preview/find/find_bar_layout.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {

namespace {

// Reads `ui.preview_password` without a test; `card_field_text_area` checks it before calling.
std::optional<Rect> password_text_area(const UiState& ui, float window_w, float window_h) {
  const PaneLayout layout = layout_pane_area(ui, window_w, window_h);
  const std::optional<Rect> at = pane_rect_of(layout, ui.focused_pane_id);
  const Pane* pane = find_pane_cached(ui, ui.focused_pane_id);
  if (!at || pane == nullptr) return std::nullopt;
  const std::optional<Rect> card = password_card_rect(*pane, *at, ui.preview_password->path);
  const std::optional<PasswordPanel> l = card ? password_panel_layout(*card) : std::nullopt;
  if (!l) return std::nullopt;
  // Takes 8 off both sides: a box at x 100 and 200 wide gives text at 108, 184 wide. A box
  // narrower than 16 gives width 0.
  return Rect{l->box.x + 8.0F, l->box.y, std::max(l->box.width - 16.0F, 0.0F), l->box.height};
}

std::optional<Rect> page_text_area(const UiState& ui, float window_w, float window_h) {
  const std::optional<CardFieldAnchor> anchor = card_field_anchor(ui, ui.page_jump->pane_id, window_w, window_h);
  const Pane* pane = find_pane_cached(ui, ui.page_jump->pane_id);
  if (!anchor || pane == nullptr) return std::nullopt;
  const std::optional<std::string> item = shown_preview_item(ui, active_tab(*pane));
  // An unknown item or uncached count lays the indicator out for 0 pages, so the field still gets
  // a rectangle.
  const std::uint16_t pages = item ? preview::cached_page_count(ui.preview, *item).value_or(0) : 0;
  const PageIndicator at =
      page_indicator(ui.shared_labels.digits, ui.shared_labels.slash, anchor->panel, pages, store::font_size());
  // Only the right side loses 8 here: a field 30 wide leaves 22. The height comes from the
  // surrounding box, not the field.
  return Rect{at.field.x, at.box.y, std::max(at.field.width - 8.0F, 0.0F), at.box.height};
}

// The find bar's query text: from where its text starts to the count.
std::optional<Rect> find_text_area(const UiState& ui, float window_w, float window_h) {
  const std::optional<CardFieldAnchor> anchor = card_field_anchor(ui, ui.find_bar->pane_id, window_w, window_h);
  const std::optional<Rect> bar = anchor ? find_bar_rect(anchor->panel) : std::nullopt;
  if (!bar) return std::nullopt;
  const FindBarLayout l = find_bar_layout(*bar);
  return Rect{l.text_x, l.field.y, l.text_width, l.field.height};
}

}  // namespace

// Returns the pane's top left corner together with its info panel's rectangle. The pane must be
// found both in the layout and in the state, as either lookup can fail.
std::optional<CardFieldAnchor> card_field_anchor(const UiState& ui, std::uint32_t pane_id, float window_w,
                                                 float window_h) {
  const PaneLayout layout = layout_pane_area(ui, window_w, window_h);
  const std::optional<Rect> at = pane_rect_of(layout, pane_id);
  const Pane* pane = find_pane_cached(ui, pane_id);
  if (!at || pane == nullptr) return std::nullopt;
  const std::optional<Rect> panel = info_panel_rect_in_window(*pane, layout);
  if (!panel) return std::nullopt;
  return CardFieldAnchor{.x = at->x, .y = at->y, .panel = *panel};
}

// The focus kind alone is not enough: the matching state must exist too, because the helpers
// dereference it. Other kinds fall through to no rectangle.
std::optional<Rect> card_field_text_area(const UiState& ui, TextFocusKind kind, float window_w, float window_h) {
  if (kind == TextFocusKind::PreviewPassword && ui.preview_password) return password_text_area(ui, window_w, window_h);
  if (kind == TextFocusKind::PageJump && ui.page_jump) return page_text_area(ui, window_w, window_h);
  if (kind == TextFocusKind::FindBar && ui.find_bar) return find_text_area(ui, window_w, window_h);
  return std::nullopt;
}

}  // namespace quorin::ui
