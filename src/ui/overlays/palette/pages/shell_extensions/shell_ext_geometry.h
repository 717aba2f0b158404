#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/shell_extensions/shell_extensions.h"

namespace quorin::ui {

// The shell extensions page's rectangles inside the palette panel, used
// alike by painting, hit-testing and scrolling. The page shows its filter
// line, so its rows start 98 px below the panel's top.

Rect shell_ext_back_rect(const ShellExtensionsPage& page, const Rect& panel);
Rect shell_ext_rescan_rect(const ShellExtensionsPage& page, const Rect& panel);
std::size_t shell_ext_visible_rows(const ShellExtensionsPage& page, const Rect& panel);
Rect shell_ext_mode_button_rect(const ShellExtensionsPage& page, const Rect& row);
// The open mode list under its row's button while that row shows.
std::optional<PopupPlacement> shell_ext_menu_rect(const ShellExtensionsPage& page, const Rect& panel,
                                                  std::uint32_t window_height);

}  // namespace quorin::ui
