#pragma once

#include <cstdint>

#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

struct UiState;

// The settings row of the preview plug-ins, where the button leads.
inline constexpr std::uint8_t kPluginSettingsEntry = 73;

// Whether a window point lies on the "View plugins" button of the pane's
// info panel, as the panel paints it.
bool on_plugin_suggestion(const UiState& ui, const Pane& pane, const Rect& pane_rect, float x, float y);

}  // namespace quorin::ui
