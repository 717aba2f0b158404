#include "ui/window/palette/scheme_editor_opener.h"

#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/scheme_editor.h"
#include "ui/overlays/palette/scheme_editor_ops.h"
#include "ui/window/actions/theme_exchange_run.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

void register_scheme_editor_opener() {
  register_palette_opener(PaletteOpener::scheme_editor, [](UiState& ui, text::FontContext& fonts) {
    PaletteState& palette = palette_of(ui.palette_state);
    palette.show(new_scheme_editor(fonts));
    palette.scheme_base_open = false;
    // The query field serves the editor: it shows the selected colour.
    show_scheme_hex(palette, fonts);
    // A theme text already on the clipboard is offered at once.
    palette.page<SchemeEditor>()->exchange_request = kThemeProbe;
  });
}

}  // namespace quorin::ui
