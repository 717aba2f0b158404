/*
 * Finds the preview card button under the pointer and returns its tip kind with the button's
 * rectangle as anchor. The tool strip is tried first, then the page-mode buttons, and the first
 * match wins.
 */
#include "ui/window/hover/preview_card_tips.h"

#include <array>
#include <optional>
#include <string>

#include "preview/requests/file_kinds.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

// Tip kinds of the strip's buttons 0 to 3: zoom out, zoom in, rotate left
// and right; then the page-mode buttons.
constexpr std::array<std::uint8_t, 4> kStripTips{17, 16, 18, 19};
constexpr std::uint8_t kPageModeTip = 20;

}  // namespace

HoverTip preview_card_tip(const UiState& ui, const Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return {};
  const Tab& tab = active_tab(pane);
  const std::optional<std::string> item = shown_preview_item(ui, tab);
  const std::optional<Rect> card = info_panel_rect_in_window(pane, p.layout);
  if (!item || !card) return {};
  // The card rectangle is in window coordinates, so the pane-relative point is moved back: 40 in a
  // pane starting at 500 becomes 540.
  const float x = p.rect.rect.x + p.x;
  const float y = p.rect.rect.y + p.y;
  if (tab.toolbar_reveal >= 0.5F && card->width >= kMinStripCard && card->height >= kMinStripCard) {
    const std::array<Rect, 5> buttons = media_bar_layout(*card);
    const bool rotates = preview::is_media_or_previewable(*item) || preview::is_pdf_file(*item);
    // The layout has five rectangles, but the loop ends with the four tip kinds, so the fifth
    // gives no tip here.
    for (std::size_t i = 0; i < kStripTips.size(); ++i) {
      if (!touches_point(buttons[i], x, y)) continue;
      if (i >= 2 && !rotates) return {};
      return HoverTip{.kind = kStripTips[i], .anchor = buttons[i]};
    }
  }
  const WindowPreviewLookup previews(ui.preview);
  // An unknown page count is taken as 0 and gives no tip.
  if (previews.page_count(*item).value_or(0) < 2) return {};
  const auto modes = page_mode_buttons(*card);
  if (!modes) return {};
  for (std::size_t i = 0; i < modes->size(); ++i) {
    if (!touches_point((*modes)[i], x, y)) continue;
    HoverTip t{.kind = kPageModeTip, .anchor = (*modes)[i]};
    // The page-mode buttons share one tip kind, so `a` tells which of them it is.
    t.a = static_cast<std::uint8_t>(i);
    return t;
  }
  return {};
}

}  // namespace quorin::ui
