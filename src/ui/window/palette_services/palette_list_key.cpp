#include "ui/window/palette_services/palette_list_key.h"

#include <utility>

#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_wheel.h"
#include "ui/overlays/palette/path_mode.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// The selected row is the UI scale slider of the settings list itself.
bool on_ui_scale_row(const PaletteState& state) {
  if (any_sub_page_open(state)) return false;
  const PaletteEntry* entry = row_entry(state, state.selected);
  return entry != nullptr && entry->id == 2;
}

// Closes the page on top; false when none is open.
bool close_top_page(PaletteState& s) {
  if (!any_sub_page_open(s)) return false;
  s.open_page = std::monostate{};
  return true;
}

}  // namespace

bool palette_list_key(UiState& ui, PaletteKey key, bool shift, bool alt, PaletteServices& services) {
  PaletteState& state = palette_of(ui.palette_state);
  // An open choice pop-up is the innermost state: the arrows move its
  // highlight and Escape closes it alone; Enter applies its highlight.
  if (state.choice.kind != kNoChoicePopup && (key == PaletteKey::down || key == PaletteKey::up)) {
    const auto [width, height] = state.window_size.value_or(std::pair<std::uint32_t, std::uint32_t>{0, 0});
    move_choice_highlight(state, key == PaletteKey::down ? 1 : -1, width, height);
    return true;
  }
  if (state.choice.kind != kNoChoicePopup && key == PaletteKey::escape) {
    state.choice = ChoicePopup{};
    return true;
  }
  switch (key) {
    case PaletteKey::down: move_selection(state, 1); return true;
    case PaletteKey::up: move_selection(state, -1); return true;
    case PaletteKey::left:
    case PaletteKey::right:
      if (!on_ui_scale_row(state)) return false;
      step_ui_scale(ui, key == PaletteKey::right ? 1 : -1, true, services.fonts);
      return true;
    case PaletteKey::enter: activate_palette_selection(ui, services, alt); return true;
    case PaletteKey::tab:
      if (!state.path_mode || !state.path_listing || state.path_completions.empty()) return false;
      if (shift) {
        move_selection(state, -1);
        return true;
      }
      return tab_complete_path(state, services.fonts);
    case PaletteKey::escape:
      if (close_top_page(state)) {
        filter_palette(state);
      } else {
        close_palette(state);
      }
      return true;
  }
  return false;
}

}  // namespace quorin::ui
