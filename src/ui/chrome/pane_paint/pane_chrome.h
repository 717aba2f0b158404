#pragma once

#include <cstdint>
#include <span>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/view_paint_facts.h"

namespace quorin::ui {

// Everything the frame hands the painter of one pane.
struct PaneChromeContext {
  const PaneRect& rect;
  std::uint32_t surface_width = 0;
  std::uint32_t surface_height = 0;
  const Pane& pane;
  const store::ThemePalette& palette;
  // What the pane's file view reads of its window.
  const ViewPaintFacts& view;
  std::uint16_t glyph_size = 14;
  bool focused = false;
  float left_inset = 0;
  float right_inset = 0;
  bool left_joint = false;
  bool right_joint = false;
  const PaneLayout& layout;
  std::span<const std::uint32_t> badges;  // panes that show the linked badge
  // The window's sidebar, which paints the sections shown in tabs.
  const SidebarPaintContext* sidebar = nullptr;
};

// The pane's body background, its tab strip with tabs, badge and new-tab
// button, then its body, all in layer 0 under the pane's clip.
void draw_pane_chrome(const PaneChromeContext& ctx, gpu::FrameLayers& layers);

// A ring that shrinks onto a rectangle as `progress` runs from 0 to 1.
void draw_link_pulse(gpu::FrameLayers& layers, float x, float y, float width, float height, float radius,
                     float progress);

}  // namespace quorin::ui
