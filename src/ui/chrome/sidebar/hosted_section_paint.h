#pragma once

#include "gpu/draw_list.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

// A section shown in a pane tab, in the area below the pane's tab strip:
// its rows and its scrollbars on layer 0, and a row menu open on it over
// them on layer 1. Nothing when no hosted panel
// shows the kind (a second tab group showing it draws nothing).
void draw_hosted_section(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, SidebarSectionKind kind,
                         std::uint32_t pane_id);

}  // namespace quorin::ui
