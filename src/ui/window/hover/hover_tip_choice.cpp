/*
 * Chooses what to explain under the pointer: a HoverTip, which is a kind with an anchor and a few
 * small values, and a HoverTooltip, which carries lines of text. Small helpers each cover one
 * region, rebuild its layout and return an empty result when they have nothing to say.
 * choose_hover_tips runs them in order of priority, and store_hover_tips puts the choice into the
 * UiState and reports a change. The tab strip and header helpers read hover marks stored on the
 * pane and in the UiState, so those marks must be up to date before a choice is made.
 */
#include "ui/window/hover/hover_tip_choice.h"

#include <algorithm>

#include "fs/tabs/history_popup.h"
#include "fs/tabs/navigation.h"
#include "preview/requests/preview_keys.h"
#include "preview/text/text_view_rows.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/pane_paint/pane_dropdowns.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/chrome/window_panes/location_title.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/window/find/find_bar_window.h"
#include "ui/window/hover/pane_body_tips.h"
#include "ui/window/hover/preview_card_tips.h"

namespace quorin::ui {

namespace {

namespace k = tip_kind;

// Caps instead of wrapping: 300 becomes 255, where a plain cast would give 44.
std::uint8_t byte_of(std::uint64_t v) { return static_cast<std::uint8_t>(std::min<std::uint64_t>(v, 255)); }

// Turns a pane-local rectangle into window coordinates, which anchors use. In a pane that starts
// at x 400, a rectangle at x 10 moves to 410.
Rect moved(const Rect& r, const PanePoint& p) {
  return Rect{r.x + p.rect.rect.x, r.y + p.rect.rect.y, r.width, r.height};
}

HoverTip tip(std::uint8_t kind, const Rect& anchor) { return HoverTip{.kind = kind, .anchor = anchor}; }

// Hit-tests a freshly built toolbar layout and packs the state of the control it finds into the
// tip's small fields, whose meaning depends on the kind. Calls active_tab at once, so the pane
// must have a tab.
HoverTip toolbar_tip(const Pane& pane, const PanePoint& p) {
  const Tab& tab = active_tab(pane);
  const ToolbarLayout l = pane_toolbar_layout(pane, p.rect.rect.width, p.rect.rect.height);
  const ToolbarHit hit = toolbar_hit(l, p.x, p.y);
  const auto button = [&](float x, float width) { return moved(Rect{x, l.button_y, width, 22}, p); };
  switch (hit.element) {
    case ToolbarElement::FilterBox: return tip(k::kFilter, moved(l.filter_box, p));
    case ToolbarElement::FilterMode: {
      // The two mode buttons are squares of 20 at the right end of the filter box, and sub 0 is
      // the left one. In a box from x 100 to 300, sub 0 spans 254 to 274 and the other 276 to 296.
      const float right = l.filter_box.x + l.filter_box.width - 4 - (hit.sub == 0 ? 22.0F : 0.0F);
      HoverTip t = tip(k::kFilterMode, moved(Rect{right - 20, l.filter_box.y + (l.filter_box.height - 20) / 2, 20, 20}, p));
      t.a = hit.sub;
      return t;
    }
    case ToolbarElement::ExpandAll: {
      // A location that cannot be browsed as a folder gets its own kind, and the expanded state is
      // not sent.
      if (!fs::is_browsable_folder(tab.location)) return tip(k::kExpandBlocked, moved(l.expand_all, p));
      HoverTip t = tip(k::kExpand, moved(l.expand_all, p));
      t.a = tab.expanded_view ? 1 : 0;
      return t;
    }
    case ToolbarElement::FolderChip:
    case ToolbarElement::FileChip: {
      const bool folders = hit.element == ToolbarElement::FolderChip;
      HoverTip t = folders ? tip(k::kFolders, button(l.folder_chip_x, l.folder_chip_width))
                           : tip(k::kFiles, button(l.file_chip_x, l.file_chip_width));
      t.a = (folders ? tab.show_folders : tab.show_files) ? 1 : 0;
      // p is 0 while the tab loads and 1 afterwards. The count in q is sent in both cases, so p
      // tells whether it is settled.
      t.p = tab.loading ? 0 : 1;
      t.q = folders ? tab.folder_count : tab.file_count;
      return t;
    }
    case ToolbarElement::HiddenChip: {
      // A chip with no width gets no tip, which avoids an anchor on an empty box. Sort, group,
      // layout and the details button follow the same rule.
      if (l.hidden_chip_width <= 0) return {};
      HoverTip t = tip(k::kHiddenItems, button(l.hidden_chip_x, l.hidden_chip_width));
      t.p = tab.listing_extra.hidden_count;
      return t;
    }
    case ToolbarElement::Placement: {
      HoverTip t = tip(k::kPlacement, button(l.placement_x, l.placement_width));
      t.a = static_cast<std::uint8_t>(tab.placement);
      return t;
    }
    case ToolbarElement::Sort: {
      if (l.sort_width <= 0) return {};
      HoverTip t = tip(k::kSort, button(l.sort_x, l.sort_width));
      t.a = static_cast<std::uint8_t>(tab.sort_key);
      t.b = static_cast<std::uint8_t>(location_class(tab.location));
      t.c = tab.sort_ascending ? 1 : 0;
      return t;
    }
    case ToolbarElement::Group: {
      if (l.group_width <= 0) return {};
      HoverTip t = tip(k::kGroup, button(l.group_x, l.group_width));
      t.a = static_cast<std::uint8_t>(tab.group_by);
      return t;
    }
    case ToolbarElement::Layout: {
      if (l.layout_width <= 0) return {};
      HoverTip t = tip(k::kLayout, button(l.layout_x, l.layout_width));
      t.a = tab.view_variant;
      return t;
    }
    case ToolbarElement::DetailsPanel: {
      if (l.details_width <= 0) return {};
      HoverTip t = tip(k::kSideDetails, moved(Rect{l.details_x, l.top, 22, l.row_height}, p));
      t.a = side_details_shown(tab) ? 1 : 0;
      t.b = tab.info_strip_hidden ? 0 : 1;
      return t;
    }
    case ToolbarElement::View:
    case ToolbarElement::Background:
    case ToolbarElement::Outside: break;
  }
  return {};
}

// The count's tip says why the count ends in "+".
HoverTip find_tip(const UiState& ui, const Pane& pane, const PanePoint& p, float w, float h) {
  const std::optional<FindBarLayout> l = find_bar_layout_on(ui, pane.id, w, h);
  if (!l) return {};
  // The find bar's layout is in window coordinates, so the pointer is converted to match, and the
  // anchors below need no call to moved.
  const float x = p.rect.rect.x + p.x;
  const float y = p.rect.rect.y + p.y;
  switch (find_bar_part_at(*l, x, y)) {
    case FindBarPart::MatchCase: return tip(k::kFindCase, l->toggles[0]);
    case FindBarPart::WholeWord: return tip(k::kFindWord, l->toggles[1]);
    case FindBarPart::Regex: return tip(k::kFindRegex, l->toggles[2]);
    case FindBarPart::Field: {
      const Rect count{l->count_x, l->field.y, l->count_width, l->field.height};
      // Only the count has a tip here; the rest of the field gives none.
      if (!touches_point(count, x, y)) return {};
      const FindBarState& bar = *ui.find_bar;
      bool limited = false;
      bool loading = false;
      // For text, a cached view with more to come or still loading sets exactly one flag: limited
      // when the view is large, else loading. With no cached view both stay false. A sheet can
      // only be limited.
      if (!bar.sheet) {
        const auto it = ui.preview.text_cache.find(preview::main_preview_key(bar.path));
        if (it != ui.preview.text_cache.end() && (it->second.more != 0 || it->second.loading)) {
          limited = preview::is_text_view_large(it->second);
          loading = !limited;
        }
      } else {
        limited = find_has_more(ui, pane.id);
      }
      const std::optional<std::uint8_t> reason = find_count_reason(bar, limited, loading);
      if (!reason) return {};
      HoverTip t = tip(k::kFindCount, count);
      t.a = *reason;
      return t;
    }
    default: return {};
  }
}

// Tries the close button, then the new-tab button, then the pane badge, all from stored hover
// marks rather than the pointer position.
HoverTip tab_strip_tip(const UiState& ui, const Pane& pane, const PanePoint& p) {
  const TabStripInsets insets = pane_strip_insets(p.layout, p.rect, p.window_width);
  const std::span<const Tab> tabs = tab_strip_tabs(pane);
  if (pane.hovered_tab && pane.close_hovered) {
    const std::optional<Rect> r = tab_rect(tabs, *pane.hovered_tab, p.rect.rect.width, insets.left, insets.right,
                                           pane.tab_strip_scroll);
    // The close button's box starts 29 left of the tab's right edge. A tab at x 100 and 180 wide
    // gives a box from 251 to 267.
    if (r) return tip(k::kTabClose, moved(Rect{r->x + r->width - 29, r->y, 16, 22}, p));
  }
  if (!pane.hovered_tab && pane.new_tab_hovered) {
    const TabStripLayout l = layout_tab_strip(tabs, p.rect.rect.width, insets.left, insets.right);
    // layout_tab_strip takes no scroll offset, unlike tab_rect, so the scroll is subtracted here
    // to keep the anchor on the button as shown.
    return tip(k::kTabNew, moved(Rect{l.new_tab_x - pane.tab_strip_scroll, l.new_tab_y, 16, 22}, p));
  }
  if (ui.hover.badge == pane.id) {
    const std::optional<Rect> badge = pane_badge_rect(p.layout, insets.left);
    // A badge without a rectangle still gets its tip, with an empty anchor.
    HoverTip t = tip(k::kPaneBadge, badge ? moved(*badge, p) : Rect{});
    // 0 stands for a window without a number, and 255 below for a pane whose ordinal is not found.
    // byte_of keeps larger numbers from wrapping onto other values.
    t.a = byte_of(p.layout.window_number.value_or(0));
    t.b = byte_of(pane_ordinal(p.layout.rects, pane.id).value_or(255));
    return t;
  }
  return {};
}

// Decodes the element from the pane's stored header hover. The slot numbers 0 to 4 must keep the
// order in which nav_band_layout places the buttons, or tips would point at the wrong one.
HoverTip header_tip(const Pane& pane, const PanePoint& p) {
  const auto element = static_cast<HeaderElement>(pane.header_hover.code);
  const Tab& tab = active_tab(pane);
  const float top = pane_header_metrics(pane.tab_strip_height).tab_strip;
  const NavBandLayout band = nav_band_layout(top, pane.header_controls, p.rect.rect.width);
  const auto slot_tip = [&](std::uint8_t kind, std::size_t slot) { return tip(kind, moved(band.slots[slot].rect, p)); };
  switch (element) {
    case HeaderElement::Back: return slot_tip(k::kNavBack, 0);
    case HeaderElement::Forward: return slot_tip(k::kNavForward, 1);
    case HeaderElement::Up: return slot_tip(k::kNavUp, 2);
    case HeaderElement::History: return slot_tip(k::kNavRecent, 3);
    case HeaderElement::Bookmark: return slot_tip(k::kNavBookmark, 4);
    case HeaderElement::BreadcrumbChevron: {
      const std::vector<BreadcrumbItem> crumbs = breadcrumb_layout(tab, top, pane.header_controls, p.rect.rect.width);
      const std::size_t i = pane.header_hover.payload;
      // The payload is an index stored earlier, so it is checked against the crumbs laid out now;
      // one past the end keeps the tip but has an empty anchor.
      return tip(k::kBreadcrumbChevron, i < crumbs.size() ? moved(crumbs[i].chevron_rect, p) : Rect{});
    }
    case HeaderElement::PreviewButton: {
      const std::optional<Rect> r = preview_tab_button_rect(tab, top);
      return tip(k::kPreviewChip, r ? moved(*r, p) : Rect{});
    }
    default: return {};
  }
}

std::optional<HoverTooltip> tab_tooltip(const Pane& pane, const PanePoint& p, const ui::TabContext& ctx) {
  // Over the close button the tab's name and path give way, leaving that spot to the close tip.
  if (!pane.hovered_tab || pane.close_hovered) return std::nullopt;
  const std::span<const Tab> tabs = tab_strip_tabs(pane);
  // The tab list may have shrunk since the index was stored, so it is checked before use.
  if (*pane.hovered_tab >= tabs.size()) return std::nullopt;
  const TabStripInsets insets = pane_strip_insets(p.layout, p.rect, p.window_width);
  const std::optional<Rect> r =
      tab_rect(tabs, *pane.hovered_tab, p.rect.rect.width, insets.left, insets.right, pane.tab_strip_scroll);
  const Tab& tab = tabs[*pane.hovered_tab];
  return HoverTooltip{.lines = {tab.display_name_label.text, location_display_path(tab.location, ctx)}, .anchor = r ? moved(*r, p) : Rect{}};
}

std::optional<HoverTooltip> header_tooltip(const Pane& pane, const PanePoint& p, const ui::TabContext& ctx) {
  const auto element = static_cast<HeaderElement>(pane.header_hover.code);
  const Tab& tab = active_tab(pane);
  const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
  const std::size_t index = pane.header_hover.payload;
  switch (element) {
    case HeaderElement::HistoryRow: {
      if (index >= tab.history.size()) return std::nullopt;
      // The payload is an index into the history, not a row on screen. The popup is rebuilt with
      // the current scroll and duplicate setting to find its row, and an entry without one gets no
      // tooltip.
      const fs::HistoryPopup popup = fs::build_history_popup(tab, pane.history_scroll, store::nav_history_dedup());
      const std::optional<std::size_t> row = fs::history_popup_row_of(popup, index);
      if (!row) return std::nullopt;
      const Rect r = history_dropdown_rect(popup.visible, metrics.tab_strip, pane.header_controls, p.rect.rect.width);
      // Rows are 22 high below a margin of 4, so row 3 starts 70 below the popup's top.
      return HoverTooltip{.lines = {location_display_path(tab.history[index], ctx)},
                          .anchor = moved(Rect{r.x, r.y + 4 + 22 * static_cast<float>(*row), r.width, 22}, p)};
    }
    case HeaderElement::Breadcrumb: {
      if (index >= tab.breadcrumb_parts.size()) return std::nullopt;
      const std::vector<BreadcrumbItem> crumbs =
          breadcrumb_layout(tab, metrics.tab_strip, pane.header_controls, p.rect.rect.width);
      // The text comes from the breadcrumb parts and the anchor from the laid-out crumbs. Where
      // the layout has fewer crumbs, the path is still given, with an empty anchor.
      return HoverTooltip{.lines = {location_display_path(tab.breadcrumb_parts[index], ctx)},
                          .anchor = index < crumbs.size() ? moved(crumbs[index].segment, p) : Rect{}};
    }
    case HeaderElement::SubfolderRow: {
      if (!pane.subfolder_dropdown || index >= pane.subfolder_dropdown->rows.size()) return std::nullopt;
      const SubfolderDropdown& d = *pane.subfolder_dropdown;
      const ShownRows shown = folder_list_rows(d.rows.size(), d.first);
      // Only rows scrolled into view count. With first 5 and count 10, indices 5 to 14 pass, and
      // index 7 becomes row 2, which starts 4 + 24 * 2 = 52 below the list's top.
      if (index < shown.first || index >= shown.first + shown.count) return std::nullopt;
      const Rect r = subfolder_dropdown_rect(d, metrics.tab_strip + metrics.toolbar_row);
      const auto row = static_cast<float>(index - shown.first);
      return HoverTooltip{.lines = {d.rows[index].path}, .anchor = moved(Rect{r.x, r.y + 4 + 24 * row, 260, 24}, p)};
    }
    default: return std::nullopt;
  }
}

}  // namespace

// Either pointer may be null. Without a pane, a point and at least one tab, only the top band is
// tested and no tooltip is chosen.
TipChoice choose_hover_tips(const UiState& ui, const Pane* pane, const PanePoint* p, float window_w, float window_h,
                            const ui::TabContext& ctx) {
  TipChoice out;
  const bool body = pane != nullptr && p != nullptr && !pane->tabs.empty();
  // The first control that names itself wins; later tests run only while
  // no tip is set.
  const auto first = [&](const auto& choose) {
    if (!out.tip.shown()) out.tip = choose();
  };
  if (body) {
    first([&] { return toolbar_tip(*pane, *p); });
    first([&] { return preview_card_tip(ui, *pane, *p); });
  }
  // The tab strip and the band win over the toolbar and the card only.
  const bool strip_may_override = out.tip.shown();
  if (body) {
    first([&] { return find_tip(ui, *pane, *p, window_w, window_h); });
    first([&] { return gallery_button_tip(*pane, *p); });
    first([&] { return dock_side_tip(*pane, *p); });
    first([&] { return preview_scrollbar_tip(ui, *pane, *p); });
  }
  // Where the top band's buttons share the tab strip's row, a tab under
  // the pointer claims it.
  if (!body || (!pane->hovered_tab && !pane->new_tab_hovered)) first([&] { return top_band_tip(ui, window_w); });
  if (body) {
    first([&] { return column_header_tip(ui, *pane, *p); });
    first([&] { return page_pill_tip(ui, *pane, *p); });
  }
  // Everything below dereferences pane and p, so this exit must stay ahead of it.
  if (!body) return out;
  // A tip from the find bar, the gallery or another later test keeps its place, since
  // strip_may_override was read before those ran. A toolbar or card tip is replaced only when the
  // strip or the header has a tip of its own.
  if (!out.tip.shown() || strip_may_override) {
    if (HoverTip strip = tab_strip_tip(ui, *pane, *p); strip.shown()) {
      out.tip = strip;
    } else if (HoverTip header = header_tip(*pane, *p); header.shown()) {
      out.tip = header;
    }
  }
  // The load limit's row says why the text ends there, unless the find
  // bar's controls lie under the pointer.
  if (!ui.find_bar || ui.find_bar->hovered == FindBarPart::None) out.tooltip = text_limit_tooltip(ui, *pane, *p);
  // Each tooltip source runs only if the ones before it gave nothing, so the load limit beats the
  // tab, and the tab beats the header.
  if (!out.tooltip) out.tooltip = tab_tooltip(*pane, *p, ctx);
  if (!out.tooltip) out.tooltip = header_tooltip(*pane, *p, ctx);
  // The row icon comes last and needs both places free: no tooltip here, and no tip, which first
  // checks.
  if (!out.tooltip) first([&] { return row_icon_tip(*pane, *p); });
  return out;
}

// Compares with the stored pair before overwriting it, as the answer would otherwise be lost. Both
// parts are stored whatever the comparison says.
bool store_hover_tips(UiState& ui, TipChoice choice) {
  const bool changed = tip_changed(ui.hover.tip, choice.tip) || tooltip_changed(ui.hover.tooltip, choice.tooltip);
  ui.hover.tip = choice.tip;
  ui.hover.tooltip = std::move(choice.tooltip);
  return changed;
}

}  // namespace quorin::ui
