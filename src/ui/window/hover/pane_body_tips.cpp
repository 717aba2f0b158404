/*
 * Builds the hover tips of a pane's body and of the top band, each a kind with an anchor, where a
 * default tip means there is nothing to show. The gallery, dock, column and row tips start from
 * hover stored earlier, so the hover steps have to run first; the scrollbar, page pill and text
 * limit tips test the pointer against the preview card afresh. Toolbar, list and stage rectangles
 * are pane-local and get shifted by the pane's origin, while the card is already in window pixels,
 * so there the pointer is shifted instead.
 */
#include "ui/window/hover/pane_body_tips.h"

#include <optional>
#include <string>

#include "fs/rows/size_texts.h"
#include "fs/rows/view_rows.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "preview/requests/file_kinds.h"
#include "preview/text/text_view_rows.h"
#include "store/settings/look_settings.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/topband/top_band.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/paged_card.h"
#include "ui/views/info_panel/pane_preview_press.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/hover/gallery_hover.h"

namespace quorin::ui {

namespace {

namespace k = tip_kind;

constexpr float kPointerSquare = 16.0F;

// Only the origin moves: in a pane that starts at x 300, a rectangle at x 20 lands at 320 with its
// size unchanged.
Rect body_rect_in_window(const Rect& r, const PanePoint& p) {
  return Rect{r.x + p.rect.rect.x, r.y + p.rect.rect.y, r.width, r.height};
}

HoverTip body_tip(std::uint8_t kind, const Rect& anchor, std::uint8_t a = 0) {
  return HoverTip{.kind = kind, .a = a, .anchor = anchor};
}

// The tips that follow the pointer sit on a small square centred on it.
Rect square_on_pointer(const PanePoint& p) {
  // Half the side comes off each axis, so a pointer at window position (100, 50) gives a square
  // from (92, 42) to (108, 58).
  return Rect{p.rect.rect.x + p.x - kPointerSquare / 2, p.rect.rect.y + p.y - kPointerSquare / 2, kPointerSquare,
              kPointerSquare};
}

// The item the pane's card shows large and the card, in window pixels.
struct ShownCard {
  std::string item;
  Rect card;
};
// Item and card come together or not at all, so callers need a single check before they use both.
// A pane without tabs ends first, because the item is looked up from the active tab.
std::optional<ShownCard> shown_card(const UiState& ui, const Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return std::nullopt;
  std::optional<std::string> item = shown_preview_item(ui, active_tab(pane));
  const std::optional<Rect> card = info_panel_rect_in_window(pane, p.layout);
  if (!item || !card) return std::nullopt;
  return ShownCard{.item = std::move(*item), .card = *card};
}

}  // namespace

// The buttons' rectangles at the pointer decide first, and without them the stored marks are
// ignored. For the two buttons `a` carries a 0 or 1 state, for a side of a fan it carries the
// side's number. A side is anchored to the button its fan belongs to, the upper one for the strip
// and the lower one for the info, not to the side itself.
HoverTip gallery_button_tip(const Pane& pane, const PanePoint& p) {
  const std::optional<StageButtons> buttons = gallery_stage_buttons_at(pane, p);
  if (!buttons) return {};
  const Tab& tab = active_tab(pane);
  const TabHoverMarks& marks = tab.hover_marks;
  const Rect upper = body_rect_in_window(buttons->upper, p);
  const Rect lower = body_rect_in_window(buttons->lower, p);
  switch (marks.side_chooser) {
    case SideChooserHover::StripButton:
      return body_tip(k::kGalleryStrip, upper, tab.gallery_strip_sliding ? 1 : 0);
    case SideChooserHover::InfoButton:
      return body_tip(k::kGalleryInfo, lower, tab.gallery_details_hidden ? 1 : 0);
    case SideChooserHover::StripSide:
      return body_tip(k::kDockSide, upper, marks.side_chooser_side);
    case SideChooserHover::InfoSide:
      return body_tip(k::kDockSide, lower, marks.side_chooser_side);
    case SideChooserHover::None:
      break;
  }
  return {};
}

HoverTip dock_side_tip(const Pane& pane, const PanePoint& p) {
  // Values 0 to 3 are sides and go into the tip's `a`; a larger value means that no side is
  // hovered.
  if (pane.tabs.empty() || pane.dock_chooser_hot > 3) return {};
  const ToolbarLayout l = pane_toolbar_layout(pane, p.rect.rect.width, p.rect.rect.height);
  const Rect toggle = body_rect_in_window(Rect{l.details_x, l.top, 22, l.row_height}, p);
  return body_tip(k::kDockSide, toggle, pane.dock_chooser_hot);
}

HoverTip preview_scrollbar_tip(const UiState& ui, const Pane& pane, const PanePoint& p) {
  const std::optional<ShownCard> shown = shown_card(ui, pane, p);
  if (!shown) return {};
  const WindowPreviewLookup previews(ui.preview);
  const std::optional<PreviewScrollbars> bars =
      shown_scrollbars(ShownCards{.labels = ui.shared_labels, .previews = previews, .memory = ui.preview_memory},
                       active_tab(pane), shown->item, shown->card);
  if (!bars) return {};
  // The bars were laid out from the card, so the pointer has to be in window pixels as well. The
  // axis found here both picks the track for the anchor and goes into `a`.
  const std::optional<std::uint8_t> axis = scrollbar_axis_at(*bars, p.rect.rect.x + p.x, p.rect.rect.y + p.y);
  if (!axis) return {};
  return body_tip(k::kTextScrollbar, bars->by_axis(*axis)->track, *axis);
}

// The column hover is a single record for the whole window, so its pane id must match before this
// pane may answer for it. A stored column that the present layout does not contain falls through
// the loop to no tip.
HoverTip column_header_tip(const UiState& ui, const Pane& pane, const PanePoint& p) {
  const ColumnHover& hover = ui.hover.column_header;
  if (pane.tabs.empty() || hover.pane_id != pane.id || hover.column == kNoColumnHover) return {};
  const DetailsListGeometry g = details_list_geometry(pane, p.rect.rect.width, p.rect.rect.height);
  const float left = pane_list_area(pane, p).left;
  // Cell positions count from the list's left edge, so two shifts are needed: with the list at 200
  // and the pane at 300, a cell at 40 is anchored at 540.
  const auto cell = [&](float x, float width) {
    return body_rect_in_window(Rect{left + x, g.header_top, width, g.header_height}, p);
  };
  // The name cell has a marker value of its own and takes its place from the margin and the name
  // width, so it is settled before the loop over the other columns.
  if (hover.column == kNameColumnHover) return body_tip(k::kNameColumn, cell(g.columns.margin, g.columns.name_width));
  for (const ColumnPosition& c : g.columns.columns) {
    if (static_cast<std::uint8_t>(c.kind) != hover.column) continue;
    HoverTip t = body_tip(k::kColumn, cell(c.x, c.width), hover.column);
    // Only the tips of these columns carry the class of the tab's location in `b`; the name cell's
    // tip leaves it at its default.
    t.b = static_cast<std::uint8_t>(location_class(active_tab(pane).location));
    return t;
  }
  return {};
}

HoverTip page_pill_tip(const UiState& ui, const Pane& pane, const PanePoint& p) {
  if (ui.page_jump) return {};
  const std::optional<ShownCard> shown = shown_card(ui, pane, p);
  if (!shown) return {};
  const WindowPreviewLookup previews(ui.preview);
  // An unknown page count reads as 0 and drops out together with one-page documents.
  const std::uint16_t pages = previews.page_count(shown->item).value_or(0);
  if (pages < 2) return {};
  const CardNumberLabels labels{
      .digits = ui.shared_labels.digits, .slash = ui.shared_labels.slash, .text_size = store::font_size()};
  // The pill is as wide as the number it shows: the page in view.
  const std::uint32_t page = shown_page(active_tab(pane), pages, shown->card, page_aspect(previews, shown->item));
  const std::optional<Rect> pill = page_badge_rect(shown->card, page, pages, labels);
  if (!pill || !touches_point(*pill, p.rect.rect.x + p.x, p.rect.rect.y + p.y)) return {};
  return body_tip(k::kPageJump, square_on_pointer(p));
}

// The columns view starts from its stored entry and the details view from its stored row; other
// view modes give no tip. In both, the row alone is not enough: the pointer's x must also fall on
// the icon or check box part.
HoverTip row_icon_tip(const Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return {};
  const Tab& tab = active_tab(pane);
  if (tab.view_mode == fs::ViewMode::Columns) {
    const std::optional<ColumnsCell>& entry = tab.hover_marks.columns_entry;
    if (!entry) return {};
    const ListArea list = pane_list_area(pane, p);
    const ColumnsBand band = columns_band(pane, list);
    const bool on_icon = columns_view_icon_hit(tab, entry->column, p.x - list.left, band.width);
    return on_icon ? body_tip(k::kRowSelect, square_on_pointer(p)) : HoverTip{};
  }
  // The stored row is compared with the current row count before it indexes `tab.rows` below.
  if (tab.view_mode != fs::ViewMode::Details || !tab.hovered_row || *tab.hovered_row >= tab.rows.size()) return {};
  const std::size_t row = *tab.hovered_row;
  const DetailsListGeometry g = details_list_geometry(pane, p.rect.rect.width, p.rect.rect.height);
  // Measured as a press on the row measures it, so the tip names what a
  // click there does.
  const std::uint8_t part =
      details_row_part(tab.rows[row].depth, fs::can_expand_entry(tab, row), p.x - g.columns.margin);
  return part == kRowPartCheckBox ? body_tip(k::kRowSelect, square_on_pointer(p)) : HoverTip{};
}

// Works out where the limit's row lies from the scroll position instead of reading a stored hover,
// then tests the pointer against it. Previews that are not text, or are not large by the text
// view's own test, end early.
std::optional<HoverTooltip> text_limit_tooltip(const UiState& ui, const Pane& pane, const PanePoint& p) {
  const std::optional<ShownCard> shown = shown_card(ui, pane, p);
  if (!shown || !preview::is_text_file(shown->item)) return std::nullopt;
  const WindowPreviewLookup previews(ui.preview);
  const preview::TextPreview* text = previews.text_preview(shown->item);
  if (text == nullptr || !preview::is_text_view_large(*text)) return std::nullopt;
  const std::optional<TextCardLayout> l =
      shown_text_layout(ShownCards{.labels = ui.shared_labels, .previews = previews, .memory = ui.preview_memory},
                        active_tab(pane), shown->item, shown->card);
  if (!l) return std::nullopt;
  // The limit's row follows the last loaded row.
  const std::uint64_t loaded = preview::text_view_row_count(*text) - 1;
  const Rect& card = shown->card;
  // The row's distance from the first visible one is scaled by the line height: with lines_top
  // 100, row_offset 5, first visible row 990, 1000 loaded rows and a line height of 20, the top is
  // 100 - 5 + 10 * 20 = 295. Subtracting as doubles lets the difference go negative, where
  // unsigned values would wrap.
  const float top =
      l->lines_top - l->row_offset +
      static_cast<float>(static_cast<double>(loaded) - static_cast<double>(l->first_visible_row)) * l->line_height;
  const Rect row{card.x, top, card.width, l->line_height};
  const float x = p.rect.rect.x + p.x;
  const float y = p.rect.rect.y + p.y;
  // The computed row can lie partly or wholly outside the card's padded text area, so a pointer in
  // the padding or beyond it does not count.
  const bool in_text = y >= card.y + kCardPadding && y < card.y + card.height - kCardPadding;
  if (!in_text || !touches_point(row, x, y)) return std::nullopt;
  const std::string size = fs::format_byte_size(text->total_bytes);
  const std::string lines = std::to_string(loaded);
  return HoverTooltip{.lines = {std::string(i18n::tr(i18n::TextId::text_cap_tip_title)),
                                i18n::format_placeholders(i18n::tr(i18n::TextId::text_cap_tip_loaded),
                                                          {{"size", size}, {"lines", lines}}),
                                std::string(i18n::tr(i18n::TextId::text_cap_tip_scope))},
                      .anchor = row};
}

// The activity button is tested before the open menus are looked at, so its tip shows even while
// the main menu or the folder picker is open. Its `a` is 1 while the activity panel is open.
HoverTip top_band_tip(const UiState& ui, float window_w) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const float row = quick_bar_row_height();
  if (const Rect activity = activity_button_rect(window_w, row); touches_point(activity, x, y)) {
    return body_tip(k::kActivity, activity, ui.activity_panel_open ? 1 : 0);
  }
  if (ui.small_menus.main.open || ui.folder_picker.open) return {};
  if (const Rect menu = main_menu_button_rect(row); touches_point(menu, x, y)) return body_tip(k::kMenu, menu);
  return {};
}

}  // namespace quorin::ui
