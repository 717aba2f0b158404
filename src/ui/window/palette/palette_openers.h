#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "text/font_context.h"
#include "ui/overlays/palette/pages/settings_page_id.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {

struct UiState;

// The pages and workers the palette starts that their own code provides.
// Each registers its opener once at start-up; until one is registered,
// activating its row does nothing.
enum class PaletteOpener : std::uint8_t {
  columns_page,
  appearance_page,
  vim_keys_page,
  context_menu_order_page,
  scheme_editor,
  count,
};

using PaletteOpenerFn = std::function<void(UiState&, text::FontContext&)>;
void register_palette_opener(PaletteOpener which, PaletteOpenerFn opener);
// Runs the registered opener; false when none is registered.
bool run_palette_opener(PaletteOpener which, UiState& ui, text::FontContext& fonts);

// How other parts of the window open the palette: the settings view, at the
// row with `id` (255 none) when given.
void open_palette_at(UiState& ui, text::FontContext& fonts, std::uint8_t id);
// The settings view at the row with `id` (255 none), then `page` over it.
void open_palette_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs, SettingsPage page,
                       std::uint8_t id = 255);

}  // namespace quorin::ui
