#include <cmath>
#include <utility>

#include "i18n/text_lookup.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/shellext/shared_shellext.h"
#include "text/editing/text_field.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/paint/animation.h"
#include "ui/overlays/menus/system_menu_cache.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/shell_extensions/shell_extensions.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/subpage/subpage_menu.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

// Positions 0-3 name the stored states in their own order.
store::ShellExtState state_at(std::size_t position) {
  return position < kShellExtModes ? static_cast<store::ShellExtState>(position) : store::ShellExtState::none;
}

// This build finds no entries of other programs: "Rescan" finds none.
void rescan_shell_ext_page(PaletteState& s, text::FontContext& fonts) {
  ShellExtensionsPage& page = *s.page<ShellExtensionsPage>();
  page.found.clear();
  rebuild_shell_ext_page(page, fonts, s.filter_field.text, page.width);
}

void toggle_mode_list(ShellExtensionsPage& page, std::size_t row) {
  const ShellExtRow* entry = tunable_entry_on_row(page, row);
  if (entry == nullptr) return;
  if (page.menu && page.menu->row == row) {
    page.menu.reset();
    return;
  }
  page.menu = SubpageMenu{.row = row, .highlighted = static_cast<std::size_t>(entry->mode)};
}

// Takes the page out of the palette, its filter emptied.
void close_shell_ext_page(PaletteState& s) {
  s.close<ShellExtensionsPage>();
  text::clear_text_field(s.filter_field);
  filter_palette(s);
}

}  // namespace

// This build finds no entries of other programs: the page opens on none.
void ShellExtensions::open(PageServices& services) { open_found(services, {}); }

std::optional<bool> ShellExtensions::press(PageServices& services, const PaletteClick& click) {
  PaletteState& s = services.palette();
  ShellExtensionsPage* page = s.page<ShellExtensionsPage>();
  if (page == nullptr) return std::nullopt;
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::ShellExtMode: toggle_mode_list(*page, static_cast<std::size_t>(e.index)); return true;
    case EK::ShellExtModeItem: apply_mode(services, static_cast<std::size_t>(e.index)); return true;
    case EK::ShellExtModeOutside: page->menu.reset(); return true;
    case EK::ShellExtRescan: rescan_shell_ext_page(s, services.fonts()); return true;
    case EK::ShellExtBack: close_shell_ext_page(s); return true;
    default: return std::nullopt;
  }
}

bool ShellExtensions::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool ShellExtensions::drag(PageServices&, const PagePointer&) { return false; }

// The arrows and Enter work the open mode list; Escape closes it, else the
// page.
std::optional<PageKey> ShellExtensions::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  PaletteState& s = services.palette();
  ShellExtensionsPage* page = s.page<ShellExtensionsPage>();
  if (page == nullptr) return std::nullopt;
  const bool list_open = page->menu.has_value();
  if (list_open && (is_key(key, platform::KeyCode::ArrowUp) || is_key(key, platform::KeyCode::ArrowDown))) {
    move_highlight(services, is_key(key, platform::KeyCode::ArrowDown) ? 1 : -1);
    return PageKey::Changed;
  }
  if (list_open && (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter))) {
    apply_mode(services, page->menu->highlighted);
    return PageKey::Changed;
  }
  if (is_key(key, platform::KeyCode::Escape)) {
    if (list_open) {
      page->menu.reset();
    } else {
      close_shell_ext_page(s);
    }
    return PageKey::Changed;
  }
  return PageKey::Edit;
}

// The stored modes are read again.
void ShellExtensions::refresh(PageServices& services) {
  PaletteState& s = services.palette();
  if (ShellExtensionsPage* page = s.page<ShellExtensionsPage>()) {
    rebuild_shell_ext_page(*page, services.fonts(), s.filter_field.text, page->width);
  }
}

// The texts are shaped anew; an open mode list stays open.
void ShellExtensions::relayout(PageServices& services) {
  PaletteState& s = services.palette();
  if (ShellExtensionsPage* page = s.page<ShellExtensionsPage>()) {
    rebuild_shell_ext_page(*page, services.fonts(), s.filter_field.text, page->width, true);
  }
}

void ShellExtensions::query_edited(State& page, PaletteState& palette, text::FontContext& fonts) {
  rebuild_shell_ext_page(page, fonts, palette.filter_field.text, page.width);
}

// Follows the panel's width and opens the mode list.
bool ShellExtensions::step(PageServices& services, const PageFrame& frame, float dt) {
  PaletteState& s = services.palette();
  ShellExtensionsPage* page = s.page<ShellExtensionsPage>();
  if (page == nullptr) return false;
  const float width = frame.panel.width - 28;
  if (std::abs(width - page->width) >= 0.5F) rebuild_shell_ext_page(*page, services.fonts(), s.filter_field.text, width, true);
  if (!page->menu) return false;
  return step_open_spring(page->menu->progress, page->menu->velocity, true, store::animations() ? dt : 1.0F);
}

std::optional<SubpageInput> ShellExtensions::input(const State&, const PaletteState&) {
  return SubpageInput{i18n::tr(i18n::TextId::se_filter_hint), true};
}

PageTyping ShellExtensions::typing(const State&) { return {}; }  // typing filters the entries

bool ShellExtensions::hover(State& page, const SettingsElement& hovered) {
  return hovered.kind == EK::ShellExtModeItem && highlight_menu_entry(page.menu, hovered.index);
}

void ShellExtensions::open_found(PageServices& services, std::vector<ShellExtFound> found) {
  PaletteState& s = services.palette();
  close_sub_pages(s);
  text::clear_text_field(s.filter_field);
  s.show(build_shell_ext_page(services.fonts(), std::move(found), "", 0));
  filter_palette(s);
}

bool ShellExtensions::move_highlight(PageServices& services, std::int64_t n) {
  ShellExtensionsPage* page = services.palette().page<ShellExtensionsPage>();
  if (page == nullptr || !page->menu) return false;
  cycle_index(page->menu->highlighted, n, kShellExtModes);
  return true;
}

void ShellExtensions::apply_mode(PageServices& services, std::size_t position) {
  PaletteState& s = services.palette();
  ShellExtensionsPage* page = s.page<ShellExtensionsPage>();
  if (page == nullptr) return;
  const std::optional<SubpageMenu> menu = std::exchange(page->menu, std::nullopt);
  if (menu && tunable_entry_on_row(*page, menu->row) != nullptr) {
    const std::string& identity = page->found[page->values[menu->row]].identity;
    store::change_shell_extensions(
        [&](store::ShellExtTable& table) { store::set_shellext_state(table, identity, state_at(position)); });
  }
  clear_system_menu_cache();
  rebuild_shell_ext_page(*page, services.fonts(), s.filter_field.text, page->width);
}

}  // namespace quorin::ui::pages
