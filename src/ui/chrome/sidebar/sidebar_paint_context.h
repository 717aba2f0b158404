#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "gpu/color.h"
#include "gpu/icon_atlas.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// The colour roles of the sidebar painters, from the active palette.
struct SidebarColours {
  gpu::Color hover;            // accent a=0x55 dark / 0x33 light
  gpu::Color selected;         // accent a=0x52 / 0x30
  gpu::Color selected_hover;   // accent a=0x6a / 0x44
  gpu::Color drop;             // accent a=0x40
  gpu::Color text;
  gpu::Color dim;
  gpu::Color text_2;
  gpu::Color track;            // white a=0x08 dark / black a=0x10 light
  gpu::Color thumb;            // text_dim a=0xA0
  gpu::Color thumb_hover;      // text_2 a=0xC0
  gpu::Color accent;           // also the dragged thumb
  gpu::Color accent_full_use;  // accent a=0xCC, a volume 90 % full
  gpu::Color accent_a60;
  gpu::Color bg_float;
  gpu::Color bg_chrome;
  gpu::Color bg_content;
  gpu::Color border;
  gpu::Color danger;
};
SidebarColours sidebar_colours(const store::ThemePalette& palette);

// What every sidebar painter reads besides the sidebar: its layout for
// this frame, the colours, the window's icons and the shared ellipsis, the
// glyph size and which Places rows are network places the user added.
struct SidebarPaintContext {
  const SidebarFrame& frame;
  SidebarColours colours;
  const gpu::WindowIcons* icons = nullptr;
  const text::TextLayout* ellipsis = nullptr;
  std::uint16_t glyph_size = 14;
  std::function<bool(std::string_view)> user_network_place{};
  // Whether a folder-tree node's sub-folders are known (else an unfolded
  // row shows the loading spinner).
  std::function<bool(std::uint32_t)> node_children_known{};
};

}  // namespace quorin::ui
