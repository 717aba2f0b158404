/*
 * Opens the palette and then its terms page in full mode; the palette comes first because the page
 * is shown inside it.
 */
#include "ui/window/palette_services/terms_actions.h"

#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void open_terms_gate(UiState& ui, text::FontContext& fonts, const TabContext& tabs) {
  open_palette(palette_of(ui.palette_state), fonts);
  WindowPageServices services{ui, fonts, tabs};
  pages::Terms::open_in_mode(services, pages::Terms::State::kFull);
}

}  // namespace quorin::ui
