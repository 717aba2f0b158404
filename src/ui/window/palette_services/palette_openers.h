#pragma once

#include <cstdint>

#include "text/font_context.h"
#include "ui/overlays/palette/pages/settings_page_id.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// How other parts of the window open the palette: the settings view, at the
// row with `id` (255 none) when given.
void open_palette_at(UiState& ui, text::FontContext& fonts, std::uint8_t id);
// The settings view at the row with `id` (255 none), then `page` over it.
void open_palette_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs, SettingsPage page,
                       std::uint8_t id = 255);

}  // namespace quorin::ui
