#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

// A panel header's tabs: every tab but the carried one (drawn floating by
// the sidebar painter), at its place or its animated place during a tab
// drag, with its fill, glyph and title.
void draw_panel_tabs(gpu::DrawList& list, const SidebarPaintContext& ctx, std::span<const PanelTab> tabs,
                     std::size_t p, float top, SidebarSectionKind carried);

// Where a dragged section tab would land, on layer 1 clipped to the
// sidebar.
void draw_section_drop_indicator(gpu::FrameLayers& layers, const SidebarPaintContext& ctx);
// The same for a section of kind `dragged` aimed at slot `t` by any drag.
void draw_section_slot(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, const SectionDropTarget& t,
                       SidebarSectionKind dragged);

// The panel's vertical, then horizontal scrollbar.
void draw_panel_scrollbars(gpu::DrawList& list, const SidebarPaintContext& ctx, std::size_t p);

// One item of a row's pop-up menu.
struct SidebarMenuItem {
  const text::TextLayout* label = nullptr;
  const text::TextLayout* letter = nullptr;  // the accelerator letter, if any
  bool danger = false;
  bool enabled = true;
};

// A row's pop-up menu in `rect`: its frame, hovered item and labels; the
// rectangle hides the hover of what lies under it.
void draw_row_menu(gpu::FrameLayers& layers, std::size_t layer, const SidebarPaintContext& ctx, const Rect& rect,
                   std::size_t p, std::span<const SidebarMenuItem> items);

// The open row menu over the sections, on layer 1, with the menu's own
// entries unless `items` are given; not the menu of a section shown in a
// pane tab, which its pane draws.
void draw_sidebar_overlays(gpu::FrameLayers& layers, const SidebarPaintContext& ctx,
                           std::span<const SidebarMenuItem> items = {});
// The open row menu of the section `kind` shown in a pane tab, over that
// pane on layer 1.
void draw_hosted_row_menu(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, SidebarSectionKind kind);

}  // namespace quorin::ui
