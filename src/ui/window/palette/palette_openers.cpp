#include "ui/window/palette/palette_openers.h"

#include <array>
#include <mutex>

#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

struct OpenerTable {
  std::mutex mutex;
  std::array<PaletteOpenerFn, static_cast<std::size_t>(PaletteOpener::count)> openers;
};

OpenerTable& table() {
  static OpenerTable t;
  return t;
}

}  // namespace

void register_palette_opener(PaletteOpener which, PaletteOpenerFn opener) {
  OpenerTable& t = table();
  const std::lock_guard lock(t.mutex);
  t.openers.at(static_cast<std::size_t>(which)) = std::move(opener);
}

bool run_palette_opener(PaletteOpener which, UiState& ui, text::FontContext& fonts) {
  PaletteOpenerFn opener;
  {
    OpenerTable& t = table();
    const std::lock_guard lock(t.mutex);
    opener = t.openers.at(static_cast<std::size_t>(which));
  }
  if (!opener) return false;
  opener(ui, fonts);
  return true;
}

void open_palette_at(UiState& ui, text::FontContext& fonts, std::uint8_t id, std::optional<PaletteOpener> page) {
  open_palette(palette_of(ui.palette_state), fonts);
  if (id != kNoSettingId) open_palette_at_entry(palette_of(ui.palette_state), id, fonts);
  if (page) run_palette_opener(*page, ui, fonts);
}

}  // namespace quorin::ui
