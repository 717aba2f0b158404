/*
 * Picks the mouse cursor for the pointer's present position. cursor_icon_for is a chain in which
 * the first test with an answer wins: two grabbing drags, toasts, open menus and dialogs, resize
 * edges, then hover marks and text under the pointer. resize_cursor_axis lets a resize under way
 * overrule what lies under the pointer, so the cursor holds when the pointer runs off the edge.
 * Many tests read hover fields stored in the UiState instead of working them out, so those must be
 * up to date before the call. note_cursor_icon then tells whether the icon differs from the last
 * one noted.
 */
#include "ui/window/hover/cursor_icon.h"

#include <variant>

#include "fs/tabs/navigation.h"
#include "store/settings/look_settings.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/window/geometry/preview_split_grab.h"
#include "ui/window/hover/preview_text_cursor.h"
#include "ui/window/state/overlay_or_capture.h"
#include "ui/window/tooltips/folder_size_tooltip.h"
#include "ui/views/terminal/terminal_pointer.h"
#include "ui/overlays/toasts/toast_layout.h"

namespace quorin::ui {

namespace {

using CursorKind = std::int32_t;
// These numbers must agree with what capture_kind answers for each drag. Several functions below
// follow a match with std::get for that drag's type, which throws std::bad_variant_access when the
// capture holds another alternative.
constexpr CursorKind kNoCapture = -1;
constexpr CursorKind kDivider = 0;
constexpr CursorKind kTabMove = 1;
constexpr CursorKind kColumnResize = 3;
constexpr CursorKind kTerminalSelection = 7;
constexpr CursorKind kTextSelection = 8;
constexpr CursorKind kCellTextSelection = 10;
constexpr CursorKind kSidebarWidth = 11;
constexpr CursorKind kActivityWidth = 12;
constexpr CursorKind kPickerListWidth = 13;
constexpr CursorKind kPreviewPan = 14;
constexpr CursorKind kGalleryPanelSize = 16;
constexpr CursorKind kGalleryStripSize = 17;
constexpr CursorKind kColumnsPreviewWidth = 19;
constexpr CursorKind kColumnsColumnWidth = 20;
constexpr CursorKind kPreviewSplitSize = 21;
constexpr CursorKind kInfoPanelHeight = 22;
constexpr CursorKind kQuickBarItemDrag = 25;

// The docked preview panel sits above or below the list.
bool panel_across(std::uint8_t preview_side) { return preview_side == 2 || preview_side == 3; }

// north_south names the way the pointer moves the edge, not the way the divider line runs.
ResizeAxis axis_of(bool north_south) { return north_south ? ResizeAxis::NorthSouth : ResizeAxis::EastWest; }

// Answers null when the pane of a drag has gone or has no tabs, so each caller needs a fallback.
const Tab* captured_tab(const UiState& ui, std::uint32_t pane_id) {
  const Pane* pane = find_pane_cached(ui, pane_id);
  return pane != nullptr && !pane->tabs.empty() ? &active_tab(*pane) : nullptr;
}

// The axis a drag under way keeps wherever the pointer goes; none when the
// drag has no axis and the pointer decides.
std::optional<ResizeAxis> capture_axis(const UiState& ui) {
  const DragCapture& c = ui.pointer.capture;
  switch (capture_kind(c)) {
    // A true `vertical` gives the north-south axis here. PreviewSplitEdge::vertical has the other
    // sense: there it marks a line that runs up and down and is dragged sideways.
    case kDivider: return axis_of(std::get<capture::DividerDrag>(c).vertical);
    case kTabMove:
      // ResizeAxis::None and nullopt differ: None is an answer, which stops resize_cursor_axis
      // from looking at edges under the pointer, while nullopt lets it go on. A tab that has
      // started to move therefore shows no resize cursor over the dividers it crosses.
      if (std::get<capture::TabMove>(c).started) return ResizeAxis::None;
      return std::nullopt;
    case kColumnResize:
    case kSidebarWidth:
    case kActivityWidth:
    case kPickerListWidth:
    case kColumnsPreviewWidth:
    case kColumnsColumnWidth: return ResizeAxis::EastWest;
    case kPreviewSplitSize: {
      const Tab* tab = captured_tab(ui, std::get<capture::PreviewSplitSize>(c).pane_id);
      // If the drag's pane can no longer be found, the axis falls back to east-west.
      return axis_of(tab != nullptr && panel_across(tab->preview_side));
    }
    case kInfoPanelHeight: return ResizeAxis::NorthSouth;
    // No drag at all ends here too, as do the two gallery drags, whose side is looked up in
    // gallery_edge_icon.
    default: return std::nullopt;
  }
}

// When pane_under_pointer hands one out, `pane` is not null and has at least one tab. The
// functions that take it rely on this and call active_tab without a check.
struct PanePointer {
  const Pane* pane = nullptr;
  PaneRect rect;
  float x = 0, y = 0;  // pane-local
};
std::optional<PanePointer> pane_under_pointer(const UiState& ui, const PaneLayout& layout, float x, float y) {
  for (const PaneRect& r : layout.rects) {
    if (!pane_rect_contains(r, x, y)) continue;
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    // The first rectangle that holds the point decides: if its pane is missing or empty, no later
    // rectangle is tried.
    if (pane == nullptr || pane->tabs.empty()) return std::nullopt;
    return PanePointer{pane, r, x - r.rect.x, y - r.rect.y};
  }
  return std::nullopt;
}

// The columns view: its edges and the preview column's edge resize
// sideways; the active edge's grip fits the column on a press and keeps
// the arrow.
ResizeAxis columns_resize_axis(const Pane& pane, const ListArea& list, float x, float y) {
  // The slop lets an edge at the list's border be caught from just outside it. With spacing 1.5 it
  // is 6 px, so a list from 100 to 600 is tested from 94 to 606.
  const float slop = 4.0F * store::spacing();
  if (x < list.left - slop || x > list.left + list.width + slop) return ResizeAxis::None;
  const Tab& tab = active_tab(pane);
  const ColumnsBand band = columns_band(pane, list);
  // x becomes relative to the list, while y stays pane-local; the column tests below take them in
  // that form.
  const float cx = x - list.left;
  // The grip has to be asked before the edges, which could claim the same point and show the
  // resize cursor on it.
  if (columns_view_grip_hit(tab, cx, y, band)) return ResizeAxis::None;
  if (columns_view_edge_at(tab, cx, y, band) || columns_view_preview_divider_hit(tab, cx, y, band)) {
    return ResizeAxis::EastWest;
  }
  return ResizeAxis::None;
}

ResizeAxis pane_resize_axis(const PanePointer& at) {
  const Pane& pane = *at.pane;
  const Tab& tab = active_tab(pane);
  if (is_welcome_only(pane.tabs) || tab.preview || tab.terminal) return ResizeAxis::None;
  const float width = at.rect.rect.width;
  const float height = at.rect.rect.height;
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  const PanelSplit split = split_preview_panel(tab, pane_header_metrics(pane.tab_strip_height), width, height, footer.band);
  // Asked before the view modes are told apart, so the preview panel's divider works the same over
  // details, columns and the other views.
  if (preview_split_handle_hit(tab, split, at.x, at.y)) return axis_of(panel_across(tab.preview_side));
  if (tab.view_mode == fs::ViewMode::Columns) return columns_resize_axis(pane, split.list, at.x, at.y);
  if (tab.view_mode != fs::ViewMode::Details) return ResizeAxis::None;
  const ListArea& list = split.list;
  // There is no slop here, unlike in the columns view: a point just outside the list shows no
  // resize cursor.
  if (at.x < list.left || at.x > list.left + list.width) return ResizeAxis::None;
  const DetailsListGeometry g = details_list_geometry(pane, width, height);
  // The header row is half-open: with its top at 66 and a height of 24, y 89 is on it and y 90
  // belongs to the rows.
  if (at.y < g.header_top || at.y >= g.header_top + g.header_height) return ResizeAxis::None;
  return detail_header_edge_at(g.columns, at.x - list.left) != kNoColumn ? ResizeAxis::EastWest : ResizeAxis::None;
}

// The gallery's info panel and strip edges: sides 0 and 1 (bottom, top)
// resize up and down, sides 2 and 3 sideways.
std::optional<CursorIcon> gallery_edge_icon(const UiState& ui, const std::optional<PanePointer>& at) {
  // The gallery's side numbers differ from preview_side: here 0 and 1 are the sides that resize up
  // and down, while panel_across takes 2 and 3 for that. The two must not be swapped.
  const auto icon_for_side = [](std::uint8_t side) {
    return side <= 1 ? CursorIcon::ResizeNs : CursorIcon::ResizeEw;
  };
  const DragCapture& c = ui.pointer.capture;
  const CursorKind kind = capture_kind(c);
  if (kind == kGalleryPanelSize) {
    const Tab* tab = captured_tab(ui, std::get<capture::GalleryPanelSize>(c).pane_id);
    if (tab != nullptr) return icon_for_side(tab->gallery_details_side);
  }
  if (kind == kGalleryStripSize) {
    const Tab* tab = captured_tab(ui, std::get<capture::GalleryStripSize>(c).pane_id);
    if (tab != nullptr) return icon_for_side(tab->gallery_strip_side);
  }
  // Any drag under way stops here, including a gallery drag whose tab was not found above, so
  // edges under the pointer count only while nothing is captured.
  if (kind != kNoCapture || !at) return std::nullopt;
  const Tab& tab = active_tab(*at->pane);
  if (tab.view_mode != fs::ViewMode::Gallery) return std::nullopt;
  const GalleryPaneArea area = gallery_pane_area(*at->pane, at->rect.rect.width, at->rect.rect.height);
  if (info_divider_hit(tab, at->x, at->y, area.area, area.bottom)) return icon_for_side(tab.gallery_details_side);
  if (strip_divider_hit(tab, at->x, at->y, area.area, area.bottom).hit) return icon_for_side(tab.gallery_strip_side);
  return std::nullopt;
}

// A terminal's cells take text selections; its scrollbar does not.
bool over_terminal_text(const std::optional<PanePointer>& at, float x, float y) {
  if (!at || !active_tab(*at->pane).terminal) return false;
  // The terminal helpers take the pane's rectangle along with window coordinates, so x and y go in
  // here, not at->x and at->y. The track is ruled out before the cells are asked.
  const term::ScrollbarRects bar = terminal_scrollbar_rect(*at->pane, at->rect.rect);
  if (bar.present && bar.track.contains(x, y)) return false;
  return terminal_cell_at_pointer(*at->pane, at->rect.rect, x, y).has_value();
}

CursorIcon hand_if(bool clickable) { return clickable ? CursorIcon::Pointer : CursorIcon::Default; }

// An open menu or dialog decides alone.
std::optional<CursorIcon> overlay_icon(const UiState& ui, const PaneArea& area, float x, float y) {
  const ContextMenu& menu = ui.context_menu;
  if (menu.open) {
    if (menu.drag.dragging) return CursorIcon::Grabbing;
    // The icon goes by the highlighted item, found through its path, and not by the point. With no
    // highlight, a path that finds nothing or a disabled item, the arrow stays.
    const MenuItem* item = menu.highlight ? menu_item_at_path(menu.items, *menu.highlight) : nullptr;
    return hand_if(item != nullptr && item->enabled);
  }
  if (ui.paste_conflict_dialog.open) {
    const auto hover = ui.paste_conflict_dialog.hover;
    return hand_if(hover && static_cast<std::uint8_t>(*hover) <= 2);
  }
  if (ui.archive_password_dialog.open) return hand_if(ui.archive_password_dialog.hovered <= 1);
  if (ui.hide_pattern_dialog.open) {
    const auto hover = ui.hide_pattern_dialog.hover;
    return hand_if(hover && (*hover == HidePatternPart::hide || *hover == HidePatternPart::cancel ||
                             *hover == HidePatternPart::scope_here || *hover == HidePatternPart::scope_under));
  }
  // While the folder picker is open this dialog does not decide, and the tests below it, then the
  // rest of the chain, get their turn.
  if (ui.layout_template_dialog.open && !ui.folder_picker.open) {
    return hand_if(ui.layout_template_dialog.hover.has_value());
  }
  if (ui.confirm_dialog.open) return hand_if(ui.confirm_dialog.hover.has_value());
  const auto width = static_cast<float>(area.window_width);
  const auto height = static_cast<float>(area.window_height);
  if (ui.preview_placement.active) {
    return hand_if(ui.preview_placement.target.kind != PlacementTarget::Kind::None);
  }
  if (ui.small_menus.drop_confirm.open) {
    // This menu, the text menu and the palette are tested against the point here, whereas the
    // dialogs above go by the hover they have stored.
    return hand_if(drop_menu_hit(ui.small_menus.drop_confirm, width, height, x, y).kind == SmallMenuHit::Kind::Item);
  }
  if (ui.small_menus.text_area.open) {
    return hand_if(text_menu_active_row(ui.small_menus.text_area, width, height, x, y).has_value());
  }
  if (const PaletteState* palette = find_palette(ui.palette_state); palette != nullptr && palette->shown) {
    switch (palette_cursor(*palette, area.window_width, area.window_height, x, y)) {
      case PaletteCursor::text: return CursorIcon::Text;
      case PaletteCursor::hand: return CursorIcon::Pointer;
      case PaletteCursor::arrow: return CursorIcon::Default;
    }
  }
  return std::nullopt;
}

// The find bar's part under the pointer: the text, the buttons (the
// arrows only while there is something to step to), its background.
std::optional<CursorIcon> find_bar_icon(const UiState& ui) {
  if (!ui.find_bar) return std::nullopt;
  switch (ui.find_bar->hovered) {
    case FindBarPart::Field: return CursorIcon::Text;
    case FindBarPart::MatchCase:
    case FindBarPart::WholeWord:
    case FindBarPart::Regex:
    case FindBarPart::Close: return CursorIcon::Pointer;
    case FindBarPart::Previous:
    case FindBarPart::Next:
      return match_count(ui.find_bar->results) > 0 ? CursorIcon::Pointer : CursorIcon::Default;
    case FindBarPart::Background: return CursorIcon::Default;
    // None means the pointer is off the bar, so it yields nullopt and later tests may answer;
    // Background yields the arrow and ends the chain.
    case FindBarPart::None: break;
  }
  return std::nullopt;
}

// The footer's text field and buttons and the navigation band's path
// editing area.
std::optional<CursorIcon> toolbar_icon(const UiState& ui) {
  const HoverTarget& t = ui.hover.target;
  if (t.element == static_cast<std::uint8_t>(ToolbarElement::FilterBox)) return CursorIcon::Text;
  bool path_editing = false;
  // The header hover is kept per pane and not in ui.hover.target, so the whole tree is walked. A
  // pane counts only while its header_controls[2] is set as well, so a hover code alone is not
  // enough.
  walk_panes(ui.pane_root, [&](const Pane& pane) {
    path_editing |= pane.header_controls[2] && pane.header_hover.code == static_cast<std::int64_t>(HeaderElement::PathEditing);
  });
  if (path_editing) return CursorIcon::Text;
  switch (static_cast<ToolbarElement>(t.element)) {
    case ToolbarElement::FolderChip:
    case ToolbarElement::FileChip:
    case ToolbarElement::Placement:
    case ToolbarElement::Sort: return CursorIcon::Pointer;
    case ToolbarElement::ExpandAll: {
      const Pane* pane = find_pane_cached(ui, t.pane_id);
      if (pane != nullptr && !pane->tabs.empty() && fs::is_browsable_folder(active_tab(*pane).location)) {
        return CursorIcon::Pointer;
      }
      // nullopt and not Default: the button gives no hand for such a location, but the tests after
      // this one still run.
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace

ResizeAxis resize_cursor_axis(const UiState& ui, const PaneArea& area) {
  if (const std::optional<ResizeAxis> axis = capture_axis(ui)) return *axis;
  if (ui.sidebar->hover.kind == SidebarHit::ResizeEdge) return ResizeAxis::EastWest;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const PaneLayout layout = layout_panes(ui, area.content);
  // Split dividers are asked before the pane, so they win where their grab area overlaps an edge
  // inside a pane. Stacked panes lie one above the other, which makes the axis north-south.
  if (const std::optional<SplitDivider> d = split_divider_hit(layout, x, y)) return axis_of(d->stacked);
  if (const std::optional<PanePointer> at = pane_under_pointer(ui, layout, x, y)) return pane_resize_axis(*at);
  return ResizeAxis::None;
}

CursorIcon cursor_icon_for(const UiState& ui, const PaneArea& area) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const CursorKind kind = capture_kind(ui.pointer.capture);
  // These two drags hold the closed hand wherever the pointer goes, so they come before the toasts
  // and menus it may cross.
  if (kind == kQuickBarItemDrag || kind == kPreviewPan) return CursorIcon::Grabbing;
  if (toast_hit(ui.toasts, static_cast<float>(area.window_width), static_cast<float>(area.window_height), x, y)) {
    return CursorIcon::Pointer;
  }
  if (const std::optional<CursorIcon> icon = overlay_icon(ui, area, x, y)) return *icon;
  // None does not end the search. A started tab move also arrives as None and runs on through the
  // tests below.
  switch (resize_cursor_axis(ui, area)) {
    case ResizeAxis::EastWest: return CursorIcon::ResizeEw;
    case ResizeAxis::NorthSouth: return CursorIcon::ResizeNs;
    case ResizeAxis::None: break;
  }
  const PaneLayout layout = layout_panes(ui, area.content);
  if (const std::optional<CursorIcon> icon = gallery_edge_icon(ui, pane_under_pointer(ui, layout, x, y))) return *icon;
  if (const std::optional<CursorIcon> icon = toolbar_icon(ui)) return *icon;
  if (const std::optional<CursorIcon> icon = find_bar_icon(ui)) return *icon;
  const QuickBarHitKind bar = ui.quick_bar.hover.kind;
  if (bar != QuickBarHitKind::nothing && bar != QuickBarHitKind::disabled_item) return CursorIcon::Pointer;
  // Key 2, the sidebar toggle, is left out and keeps the arrow; the main-menu button (1), the
  // activity button (3) and the open menu's rows (4 and up) get the hand.
  if (ui.hover.top_band_key == 1 || ui.hover.top_band_key >= 3) return CursorIcon::Pointer;
  if (ui.hover.terminal_restart) return CursorIcon::Pointer;
  // A folder's statistics cell offers its figures in full.
  if (!overlay_or_capture_active(ui) && over_folder_stats_cell(ui, layout, x, y)) return CursorIcon::Pointer;
  if (kind == kTerminalSelection) return CursorIcon::Text;
  // Text under the pointer counts only while nothing is captured, so another drag passing over a
  // terminal or a preview does not turn into the text cursor. Selection drags keep that cursor by
  // their kind, even when the pointer has left the text.
  if (kind == kNoCapture) {
    const std::optional<PanePointer> at = pane_under_pointer(ui, layout, x, y);
    if (over_terminal_text(at, x, y)) return CursorIcon::Text;
    if (at && over_preview_text(ui, *at->pane, layout, x, y)) return CursorIcon::Text;
  }
  if (kind == kTextSelection || kind == kCellTextSelection) return CursorIcon::Text;
  return CursorIcon::Default;
}

// Stores the icon and answers true only when it differs from the last one, so a caller can tell a
// real change from a repeated pointer move over the same kind of spot.
bool note_cursor_icon(UiState& ui, CursorIcon icon) {
  if (ui.hover.last_cursor == icon) return false;
  ui.hover.last_cursor = icon;
  return true;
}

}  // namespace quorin::ui
