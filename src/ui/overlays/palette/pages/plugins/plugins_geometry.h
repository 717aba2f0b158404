#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/plugins/plugins_page.h"
#include "ui/overlays/palette/popovers/palette_popup.h"

namespace quorin::ui {

// The preview plug-ins page's rectangles inside the palette panel, laid out
// once a frame for painting, hit-testing and scrolling alike. The page has
// no filter line: its rows start 60 px below the panel's top.

Rect plugins_back_rect(const PreviewPluginsPage& page, const Rect& panel);
Rect plugins_rescan_rect(const PreviewPluginsPage& page, const Rect& panel);
Rect plugins_install_rect(const PreviewPluginsPage& page, const Rect& panel);
// How many rows, from the first visible one, fit the panel whole.
std::size_t plugins_visible_rows(const PreviewPluginsPage& page, const Rect& panel);
// An installed row's state button and a catalogue row's action button.
Rect plugin_state_button_rect(const PreviewPluginsPage& page, const Rect& row);
// The open action menu under its row's state button while that row shows.
std::optional<PopupPlacement> plugin_menu_rect(const PreviewPluginsPage& page, const Rect& panel,
                                               std::uint32_t window_height);
// How the open action menu is painted at its place, marking the entry that
// names the plug-in's state.
ChoicePopupPaint plugin_menu_paint(const PreviewPluginsPage& page, const PopupPlacement& placed);

}  // namespace quorin::ui
