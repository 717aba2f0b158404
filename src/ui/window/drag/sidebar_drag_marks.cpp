/*
 * Draws the markers that show where a sidebar drag would land. The frame's paint call picks at
 * most one row marker, from the sidebar's own row drag or else from a dragged favourite's kept
 * slot, and turns it into a rectangle through the laid-out sidebar frame. A docking slot for a
 * dragged tab is handled separately. Nothing here changes state: the slots are read from the
 * sidebar and the pointer's companions.
 */
#include "ui/window/drag/sidebar_drag_marks.h"

#include <variant>

#include "gpu/shapes.h"
#include "ui/window/drag/file_drop_marks.h"
#include "ui/window/drag/sidebar_drop_slots.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_panel_paint.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kLine = 2.0F;

void push_mark(gpu::DrawList& list, const SidebarColours& c, const RowDropMark& mark) {
  const Rect& r = mark.rect;
  list.rects.push_back(gpu::rect_instance(mark.fill ? c.drop : c.accent, r.x, r.y, r.width, r.height,
                                          mark.fill ? 6.0F : 1.0F));
}

RowDropZone zone_of(TagDropKind kind) {
  switch (kind) {
    case TagDropKind::Before: return RowDropZone::Before;
    case TagDropKind::After: return RowDropZone::After;
    case TagDropKind::Into: break;
  }
  return RowDropZone::Into;
}

// The place of a bookmark dropped at `slot`: the Bookmarks tab for the top
// level, else the row's marker.
std::optional<RowDropMark> bookmark_slot_mark(const SidebarFrame& f, const SidebarBookmarkSlot& slot) {
  if (slot.top_level) {
    const std::optional<Rect> tab = bookmarks_tab_rect(f);
    return tab ? std::optional{RowDropMark{*tab, true}} : std::nullopt;
  }
  const auto section = bookmarks_section_index(f.sidebar->sections);
  if (!section) return std::nullopt;
  // The zone passes over by number, so the bookmark zones must keep the values of `RowDropZone`:
  // Into 0, Before 1, After 2.
  return sidebar_row_drop_mark(f, *section, slot.row.row, static_cast<RowDropZone>(slot.row.zone));
}

// Gives a marker only once the drag has started and has a drop place. Tags rows carry theirs in
// `tag_drop`; other rows use `bookmark_mode` and `bookmark_row`, which always mean a row and not
// the Bookmarks tab.
std::optional<RowDropMark> row_drag_mark(const SidebarFrame& f, const SidebarRowPressDrag& d) {
  if (!d.started) return std::nullopt;
  if (d.section_kind == SidebarSectionKind::Tags) {
    const auto section = tags_section_index(*f.sidebar);
    if (!section || !d.tag_drop) return std::nullopt;
    return sidebar_row_drop_mark(f, *section, d.tag_drop->row, zone_of(d.tag_drop->kind));
  }
  if (!d.bookmark_mode) return std::nullopt;
  return bookmark_slot_mark(
      f, SidebarBookmarkSlot{.top_level = false,
                             .row = {.zone = static_cast<BookmarkDropZone>(*d.bookmark_mode), .row = d.bookmark_row}});
}

}  // namespace

std::optional<RowDropMark> sidebar_row_drop_mark(const SidebarFrame& f, std::size_t section, std::size_t row,
                                                 RowDropZone zone) {
  const std::optional<Rect> r = row_rect(f, section, row);
  if (!r) return std::nullopt;
  switch (zone) {
    // The line is centred on the row's edge: for a row at y 100, 24 high, Before covers 99 to 101
    // and After covers 123 to 125.
    case RowDropZone::Before: return RowDropMark{Rect{r->x, r->y - kLine / 2, r->width, kLine}, false};
    case RowDropZone::After: return RowDropMark{Rect{r->x, r->y + r->height - kLine / 2, r->width, kLine}, false};
    case RowDropZone::Into: break;
  }
  return RowDropMark{*r, true};
}

void draw_sidebar_drag_marks(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, const UiState& ui) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  const DragCompanions& c = ui.pointer.companions;
  std::optional<RowDropMark> mark;
  // A row drag takes precedence even when it yields no marker.
  if (s.row_drag) {
    mark = row_drag_mark(f, *s.row_drag);
  } else if (c.bookmark_drop_slot && std::holds_alternative<capture::QuickBarItemDrag>(ui.pointer.capture)) {
    mark = bookmark_slot_mark(f, bookmark_slot_of(*c.bookmark_drop_slot));
  }
  if (mark) {
    // The clip must be popped on the same layer after the mark, or later drawing there would stay
    // cut to the sidebar.
    gpu::push_clip_rect(layers, 1, f.rect.x, f.rect.y, f.rect.width, f.rect.height);
    push_mark(layers.layers[1], ctx.colours, *mark);
    gpu::pop_clip(layers, 1);
  }
  // The capture is checked as well as the slot, so a slot still stored after another kind of drag
  // has begun is not drawn.
  if (c.section_drop_slot && std::holds_alternative<capture::TabMove>(ui.pointer.capture)) {
    const SectionDock dock = section_dock_of(*c.section_drop_slot);
    draw_section_slot(layers, ctx, dock.target, dock.kind);
  }
}

}  // namespace quorin::ui
