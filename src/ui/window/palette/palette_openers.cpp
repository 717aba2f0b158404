/*
 * Keeps one opener function per PaletteOpener value and opens the palette at a row or with a page
 * over it. Openers are registered and fetched under a lock. open_palette_page tries the page table
 * first and falls back to a registered opener.
 */
#include "ui/window/palette/palette_openers.h"

#include <array>
#include <mutex>

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/palette/window_page_services.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

struct OpenerTable {
  std::mutex mutex;
  std::array<PaletteOpenerFn, static_cast<std::size_t>(PaletteOpener::count)> openers;
};

// Built on the first call, so code that registers during static initialisation finds it ready.
OpenerTable& table() {
  static OpenerTable t;
  return t;
}

// The openers of the pages not yet in the page table.
std::optional<PaletteOpener> legacy_opener(SettingsPage page) {
  using P = SettingsPage;
  using O = PaletteOpener;
  // There is no default case, so compilers that check switches over enums can warn about a page
  // left out.
  switch (page) {
    case P::appearance: return O::appearance_page;
    case P::keyboard_shortcuts: return std::nullopt;
    case P::context_menu_order: return O::context_menu_order_page;
    case P::vim_keys: return O::vim_keys_page;
    case P::view_configuration: return std::nullopt;
    case P::columns: return O::columns_page;
    case P::quick_bar:
    case P::visibility:
    case P::custom_commands:
    case P::open_with:
    case P::shell_extensions:
    case P::preview_plugins:
    case P::terms:
    case P::setup: return std::nullopt;
    case P::scheme_editor: return O::scheme_editor;
  }
  return std::nullopt;
}

}  // namespace

void register_palette_opener(PaletteOpener which, PaletteOpenerFn opener) {
  OpenerTable& t = table();
  const std::lock_guard lock(t.mutex);
  // Registering again replaces the earlier opener. at() throws for a value outside the table, such
  // as count itself.
  t.openers.at(static_cast<std::size_t>(which)) = std::move(opener);
}

bool run_palette_opener(PaletteOpener which, UiState& ui, text::FontContext& fonts) {
  PaletteOpenerFn opener;
  {
    OpenerTable& t = table();
    const std::lock_guard lock(t.mutex);
    // Copied out so that the opener runs after the lock is released; one that registers or runs
    // another opener would otherwise lock the same non-recursive mutex twice.
    opener = t.openers.at(static_cast<std::size_t>(which));
  }
  if (!opener) return false;
  opener(ui, fonts);
  return true;
}

void open_palette_at(UiState& ui, text::FontContext& fonts, std::uint8_t id) {
  open_palette(palette_of(ui.palette_state), fonts);
  if (id != kNoSettingId) open_palette_at_entry(palette_of(ui.palette_state), id, fonts);
}

void open_palette_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs, SettingsPage page,
                       std::uint8_t id) {
  // The settings view must come first, as the page lies over it. If neither route below opens the
  // page, the view stays open alone.
  open_palette_at(ui, fonts, id);
  WindowPageServices services{ui, fonts, tabs};
  if (open_settings_page(page, services)) return;
  if (const auto legacy = legacy_opener(page)) run_palette_opener(*legacy, ui, fonts);
}

}  // namespace quorin::ui
