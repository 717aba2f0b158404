/*
 * Finds what lies under the pointer in one pane, from the tab strip and the navigation band down
 * to the file list and the footer. Functions that take a mutable pane store the result there and
 * report whether it changed; the others only return what they found. The list hover tries its
 * targets in a fixed order and stops at the first that takes the point, so at most one field of
 * its result is set. Points are pane-local, and the columns and header cells are measured from the
 * list's left edge.
 */
#include "ui/window/hover/pane_hover.h"

#include "base/assign_changed.h"
#include "fs/locations/location.h"
#include "store/settings/look_settings.h"
#include "ui/chrome/footer/dock_chooser_hover.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/scrollbar_geometry.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/preview_panel_split.h"

namespace quorin::ui {

namespace {

// The columns view: its horizontal scrollbar, a column's scrollbar, else
// the entry or group header under the pointer.
ListHover columns_hover(const Pane& pane, const ListArea& list, const PanePoint& p) {
  // Scrollbars come before edges, and edges before rows, so a point that belongs to two of them
  // counts as the earlier one.
  ListHover out;
  const Tab& tab = active_tab(pane);
  const ColumnsBand band = columns_band(pane, list);
  const float x = p.x - list.left;
  if (columns_view_hscrollbar_hit(tab, x, p.y, band)) {
    out.scrollbar = ScrollbarKey{.pane_id = pane.id, .kind = ScrollbarKind::ColumnsStrip, .column = 0};
    return out;
  }
  if (const std::optional<std::size_t> column = columns_view_vscrollbar_at(tab, x, p.y, band)) {
    out.scrollbar = ScrollbarKey{.pane_id = pane.id, .kind = ScrollbarKind::Column, .column = *column};
    return out;
  }
  // A column's right edge, and the grip straddling it, which keeps the
  // edge lit while the pointer stays on it beyond the edge's slop.
  const std::optional<std::size_t> edge = columns_view_edge_at(tab, x, p.y, band);
  // An edge directly under the pointer wins over the remembered active one. The remembered edge
  // counts only while the pointer is on its grip; off the grip the search goes on to the rows, and
  // the result carries no edge.
  if (edge || tab.columns_active_edge) {
    const std::size_t column = edge ? *edge : *tab.columns_active_edge;
    const std::optional<Rect> grip = columns_view_grip_rect(tab, column, band);
    const bool on_grip = grip && x >= grip->x && x < grip->x + grip->width && p.y >= grip->y &&
                         p.y < grip->y + grip->height;
    if (edge || on_grip) {
      out.columns_edge = column;
      return out;
    }
  }
  // A hit that is neither an entry nor a header leaves the result empty.
  const ColumnsRowHit hit = columns_view_row_at(tab, x, p.y, band);
  if (hit.kind == ColumnsRowHit::Kind::Entry) out.columns_entry = ui::ColumnsCell{hit.column, hit.index};
  if (hit.kind == ColumnsRowHit::Kind::Header) out.columns_group = ui::ColumnsCell{hit.column, hit.index};
  return out;
}

}  // namespace

bool hover_tab_strip(Pane& pane, const PanePoint& p) {
  const TabStripInsets insets = pane_strip_insets(p.layout, p.rect, p.window_width);
  const auto hit_with = [&](std::optional<std::size_t> hovered) {
    return tab_strip_hit(pane.tab_strip_height > 0.0F, tab_strip_tabs(pane), pane.active, hovered, p.x, p.y,
                         p.rect.rect.width, insets.right, insets.left, pane.tab_strip_scroll);
  };
  TabStripHit hit = hit_with(std::nullopt);
  // A hovered tab shows its close button, so test again with it hovered.
  if (hit.kind == TabStripHitKind::tab) hit = hit_with(hit.index);
  // The close button belongs to its tab, so the tab stays hovered while the pointer is on the
  // button.
  const bool on_tab = hit.kind == TabStripHitKind::tab || hit.kind == TabStripHitKind::close;
  // The three stores are joined with `|=` and not `||`, because a short circuit would skip the
  // later ones once the first had changed.
  bool changed = base::assign_changed(pane.hovered_tab, on_tab ? std::optional<std::size_t>{hit.index} : std::nullopt);
  changed |= base::assign_changed(pane.close_hovered, hit.kind == TabStripHitKind::close);
  changed |= base::assign_changed(pane.new_tab_hovered, hit.kind == TabStripHitKind::new_tab);
  return changed;
}

bool on_pane_badge(const PanePoint& p) {
  const TabStripInsets insets = pane_strip_insets(p.layout, p.rect, p.window_width);
  // The badge is placed after the strip's left inset, and a layout that shows no badge gives no
  // rectangle and so false.
  const std::optional<Rect> badge = pane_badge_rect(p.layout, insets.left);
  return badge && holds_point(*badge, p.x, p.y);
}

bool hover_pane_header(Pane& pane, const PanePoint& p) {
  // The default value stands for no element, so moving off the band's elements, or showing only
  // the start page, clears the hover stored before.
  HeaderHover next;
  if (!is_welcome_only(pane.tabs)) {
    const HeaderHit hit = pane_header_hit(pane, p.x, p.y, p.rect.rect.width);
    if (hit.element != HeaderElement::None) next = HeaderHover{static_cast<std::int64_t>(hit.element), hit.payload};
  }
  if (same_pane_hover(pane.header_hover, next)) return false;
  pane.header_hover = next;
  return true;
}

// The element is kept as a plain byte, which the pop-over code turns back into a `ToolbarElement`.
// An empty target is returned for points outside the footer and on its background alike.
HoverTarget toolbar_hover_target(const Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return {};  // a pane between losing its last tab and being removed
  const ToolbarLayout layout = pane_toolbar_layout(pane, p.rect.rect.width, p.rect.rect.height);
  const ToolbarHit hit = toolbar_hit(layout, p.x, p.y);
  if (hit.element == ToolbarElement::Outside || hit.element == ToolbarElement::Background) return {};
  return HoverTarget{.pane_id = pane.id, .element = static_cast<std::uint8_t>(hit.element), .sub_index = hit.sub};
}

bool hover_dock_chooser(Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return false;
  const ToolbarLayout layout = pane_toolbar_layout(pane, p.rect.rect.width, p.rect.rect.height);
  // The chooser's current reveal goes into the hit test, so the same point can give another result
  // while the chooser is opening or closing.
  const DockChooserHover next = dock_chooser_hover(layout, pane.dock_chooser_reveal, p.x, p.y);
  // The three pane fields are gathered into one value so that a single comparison covers them;
  // after a difference all three are stored together.
  const DockChooserHover old{pane.side_panel_toggle_hovered, pane.dock_chooser_open, pane.dock_chooser_hot};
  if (next == old) return false;
  pane.side_panel_toggle_hovered = next.toggle;
  pane.dock_chooser_open = next.open;
  pane.dock_chooser_hot = next.hot;
  return true;
}

ListArea pane_list_area(const Pane& pane, const PanePoint& p) {
  // The footer's band depends on its reveal and on the rename bar's height, so the list area has
  // to be worked out anew whenever either moves.
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  return split_preview_panel(active_tab(pane), pane_header_metrics(pane.tab_strip_height), p.rect.rect.width,
                             p.rect.rect.height, footer.band)
      .list;
}

ListHover list_hover(const Pane& pane, const PanePoint& p) {
  ListHover out;
  if (pane.tabs.empty() || is_welcome_only(pane.tabs)) return out;
  const Tab& tab = active_tab(pane);
  // Tabs that show a preview, a terminal, a sidebar section or the start page have no list rows to
  // hover, so they leave with an empty result before any geometry is computed.
  if (tab.preview || tab.terminal || fs::is_sidebar_section_location(tab.location) ||
      fs::is_welcome_location(tab.location)) {
    return out;
  }
  if (tab.view_mode == fs::ViewMode::Gallery) {
    // A strip thumbnail, else the current item's icon or tile on the stage.
    const GalleryPaneArea at = gallery_pane_area(pane, p.rect.rect.width, p.rect.rect.height);
    // The strip is asked first, and the stage only when no thumbnail was hit, so a thumbnail wins
    // where both could answer.
    out.row = gallery_item_at(strip_frame_of(tab, at.area, at.bottom), tab.rows.size(), p.x, p.y, tab.gallery_index);
    if (!out.row) out.row = stage_item_at(tab, gallery_split(tab, at.area, at.bottom).image, p.x, p.y);
    return out;
  }
  if (tab.view_mode == fs::ViewMode::Icons) {
    const RowHit hit = icons_item_at(pane, p.rect.rect.width, p.rect.rect.height, p.x, p.y);
    if (hit.kind == RowHitKind::GroupHeader) out.group = GroupHeaderHover{pane.id, hit.index};
    if (hit.kind == RowHitKind::Item) out.row = hit.index;
    return out;
  }
  const float width = p.rect.rect.width;
  const float height = p.rect.rect.height;
  const ListArea list = pane_list_area(pane, p);
  if (tab.view_mode == fs::ViewMode::Columns) return columns_hover(pane, list, p);
  // Past this line only the details view is left; another mode has no hover here.
  if (tab.view_mode != fs::ViewMode::Details) return out;
  const float x = p.x;
  const float y = p.y;
  const DetailsListGeometry g = details_list_geometry(pane, width, height);
  // `list.bottom` is the band kept free below the list.
  if (x < list.left || x > list.left + list.width || y < g.header_top || y > list.height - list.bottom) return out;

  // Header row: a column edge first, else the cell.
  if (y >= g.header_top && y < g.header_top + g.header_height) {
    // Edges and cells are both measured from the list's left edge: with the list at 200, a pointer
    // at x 260 is tested at 60. The result goes either into `edge` or into `header`, not both.
    const std::uint8_t edge = detail_header_edge_at(g.columns, x - list.left);
    if (edge != kNoColumn) {
      out.edge = ColumnHover{pane.id, edge};
    } else {
      out.header = ColumnHover{pane.id, name_header_cell(g.columns, x - list.left)};
    }
    return out;
  }

  const std::optional<VerticalScrollbar> bar =
      scrollbar_thumb(tab.list_scroll, details_list_layout(tab).content_height(), list.left + list.width, list.height,
                      list.bottom, g.list_top, store::spacing());
  // The whole track takes the pointer, but only the thumb sets a hover. On the track above or
  // below the thumb the result stays empty, so the row behind the track does not light up.
  if (bar && box_touches_point(x, y, bar->track_x, bar->track_y, bar->track_width, bar->track_height)) {
    if (y >= bar->thumb_y && y <= bar->thumb_y + bar->thumb_height) {
      out.scrollbar = ScrollbarKey{.pane_id = pane.id, .kind = ScrollbarKind::View, .column = 0};
    }
    return out;
  }

  // The row is found from y alone, since x was already held to the list's sides above.
  const RowHit hit = list_row_at(tab, g, y);
  if (hit.kind == RowHitKind::GroupHeader) out.group = GroupHeaderHover{pane.id, hit.index};
  if (hit.kind == RowHitKind::Item) out.row = hit.index;
  return out;
}

}  // namespace quorin::ui
