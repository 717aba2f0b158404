/*
 * Opens the palette from outside in layers: the settings list first, then the entry asked for,
 * then a sub-page over it. The order matters, because each later step works on the palette state
 * that open_palette has prepared.
 */
#include "ui/window/palette_services/palette_openers.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void open_palette_at(UiState& ui, text::FontContext& fonts, std::uint8_t id) {
  open_palette(palette_of(ui.palette_state), fonts);
  if (id != kNoSettingId) open_palette_at_entry(palette_of(ui.palette_state), id, fonts);
}

void open_palette_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs, SettingsPage page,
                       std::uint8_t id) {
  open_palette_at(ui, fonts, id);
  WindowPageServices services{ui, fonts, tabs};
  open_settings_page(page, services);
}

}  // namespace quorin::ui
