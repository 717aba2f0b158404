/*
 * Drives the palette page that shows installed plug-ins and catalogue entries. Clicks and keys
 * arrive through the handlers registered at the bottom, change a plug-in's state or start an
 * install or uninstall, and then have the page built again. The open action menu is kept in the
 * page itself, so mouse, keyboard and the per-frame spring work on the same object. An uninstall
 * has two halves: the menu starts it, and finish_plugin_uninstall settles the stored state once
 * there is a result.
 */
#include "ui/window/palette/plugins_actions.h"
#include "ui/window/palette/terms_actions.h"

#include <cmath>
#include <filesystem>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "plugins/catalogue_fetch.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_install.h"
#include "plugins/plugin_registry.h"
#include "plugins/plugins_dir.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/paint/animation.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/plugins_geometry.h"
#include "ui/overlays/palette/plugins_paint.h"
#include "ui/overlays/picker/folder_picker_purpose.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using T = i18n::TextId;

// Null while the page is not open. start_catalogue_install uses the answer untested because
// plugins_click has already checked it.
PreviewPluginsPage* plugins_page_of(UiState& ui) { return palette_of(ui.palette_state).page<PreviewPluginsPage>(); }

bool plugin_terms_accepted() { return store::plugin_terms_accepted() != 0; }

// Stores the enabled flag; Enable also forgives the plug-in's crashes.
void set_plugin_enabled(const std::string& id, bool enabled) {
  // The lambda's answer tells whether the table was altered. The revision goes up only when the
  // flag really flips, so choosing the current state again marks nothing for saving.
  const bool changed = store::change_plugin_states([&](store::PluginStateTable& table) {
    store::PluginState& state = table.states[id];
    if (state.enabled == enabled) return false;
    state.enabled = enabled;
    ++table.revision;
    return true;
  });
  if (changed) store::mark_settings_changed();
  // Runs even when the flag did not change: Enable on a plug-in that is already enabled still
  // clears its trip. The rescan comes last, after flag and trip are both settled.
  if (enabled) plugins::clear_plugin_trip(id);
  plugins::rescan_plugins();
}

// The registry's folder wins; a plug-in the registry doesn't know is looked for under the plug-ins
// folder by its id.
std::filesystem::path folder_of(const std::string& id) {
  if (const auto plugin = plugins::installed_plugin(id)) return plugin->folder;
  return plugins::plugins_dir().value_or(std::filesystem::path()) / id;
}

// A click on the row whose menu is open closes it; a click on another installed row replaces the
// menu. With the menu on row 3, clicking 3 closes it and clicking 5 moves it to 5. A row without
// an installed plug-in leaves things as they are.
void toggle_menu(PreviewPluginsPage& page, std::size_t row) {
  const PluginInstalledRow* plugin = installed_on_row(page, row);
  if (plugin == nullptr) return;
  if (page.menu && page.menu->row == row) {
    page.menu.reset();
    return;
  }
  // The highlight starts on the entry for the present state: 0 (Enable) when enabled, 1 (Disable)
  // when not.
  page.menu = SubpageMenu{.row = row, .highlighted = plugin->enabled ? 0U : 1U};
}

// A catalogue row's Install or Update: one install at a time, and only of
// an entry the catalogue still lists for this program.
void start_catalogue_install(UiState& ui, text::FontContext& fonts, std::size_t row) {
  PreviewPluginsPage* page = plugins_page_of(ui);
  const auto ref = plugins_row(*page, row);
  // The row is a position in the whole list, so it is first resolved to a kind and an index into
  // the catalogue part.
  if (!ref || ref->kind != PluginsRowKind::catalogue || ref->index >= page->catalogue.size()) return;
  const PluginCatalogueRow& entry = page->catalogue[ref->index];
  if (entry.state != CatalogueAction::install && entry.state != CatalogueAction::update) return;
  // The page's row may be older than the catalogue, so the entry is looked up again by id in a
  // fresh snapshot. If it is gone, nothing starts and the refresh below updates the page.
  for (const plugins::CatalogEntry& listed : plugins::catalog_snapshot()) {
    if (listed.id == entry.id) {
      (void)plugins::start_catalog_install(listed);
      break;
    }
  }
  // Must stay after the loop: entry refers into page->catalogue, which the refresh builds again.
  refresh_plugins_page(ui, fonts);
}

void install_from_file(UiState& ui, PaletteServices& services) {
  if (!plugin_terms_accepted()) {
    require_plugin_terms(ui, services.fonts);
    return;
  }
  open_folder_picker(ui, services.fonts, services.tabs, FolderPickerPurpose::plugin_zip, std::nullopt);
}

void rescan(UiState& ui, text::FontContext& fonts) {
  plugins::rescan_plugins();
  // Passes true where opening the page passes false. The fetch is only started here, so the
  // refresh below shows the catalogue as it stands now.
  plugins::start_catalog_fetch(true);
  refresh_plugins_page(ui, fonts);
}

std::optional<bool> plugins_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PreviewPluginsPage* page = plugins_page_of(ui);
  if (!page) return std::nullopt;
  const SettingsElement& e = click.element;
  // The index means different things by kind: a list row for the state button and the catalogue
  // action, but a menu position (0 to 3) for PluginMenuItem.
  const auto row = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case EK::PluginStateButton: toggle_menu(*page, row); return true;
    case EK::PluginMenuItem: run_plugin_menu_action(ui, row, services); return true;
    case EK::PluginMenuOutside: page->menu.reset(); return true;
    case EK::PluginInstallFromFile: install_from_file(ui, services); return true;
    case EK::PluginRescan: rescan(ui, services.fonts); return true;
    case EK::PluginCatalogueAction:
      if (!plugin_terms_accepted()) {
        require_plugin_terms(ui, services.fonts);
      } else {
        start_catalogue_install(ui, services.fonts, row);
      }
      return true;
    case EK::PluginsBack:
      close_plugins_page(ui);
      // close_plugins_page only removes the page, so the palette's own list is filtered here and
      // again in the Escape branch of plugins_key.
      filter_palette(palette_of(ui.palette_state));
      return true;
    default: return std::nullopt;
  }
}

std::optional<PageKey> plugins_key(UiState& ui, const platform::KeyInput& key, std::uint32_t,
                                   PaletteServices& services) {
  PreviewPluginsPage* page = plugins_page_of(ui);
  if (!page) return std::nullopt;
  const bool menu_open = page->menu.has_value();
  // Arrows and Enter are taken only while the menu is open; otherwise they fall through to nullopt
  // like other unhandled keys.
  if (menu_open && (is_key(key, platform::KeyCode::ArrowUp) || is_key(key, platform::KeyCode::ArrowDown))) {
    move_plugin_menu_highlight(ui, is_key(key, platform::KeyCode::ArrowDown) ? 1 : -1);
    return PageKey::Changed;
  }
  if (menu_open && (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter))) {
    run_plugin_menu_action(ui, page->menu->highlighted, services);
    return PageKey::Changed;
  }
  if (is_key(key, platform::KeyCode::Escape)) {
    // Escape peels one layer at a time: the first press closes the menu, the next one the page.
    if (menu_open) {
      page->menu.reset();
    } else {
      close_plugins_page(ui);
      filter_palette(palette_of(ui.palette_state));
    }
    return PageKey::Changed;
  }
  return std::nullopt;
}

// Follows the panel's width and opens the menu.
bool plugins_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width, std::uint32_t window_height,
                   float dt) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<PreviewPluginsPage>()) return false;
  const float width = palette_rect(s, window_width, window_height).width - 28;
  // A page just opened has width 0, so its first frame always wraps: a 500 wide panel gives 472,
  // far over the half-unit limit. Later a change from 472 to 472.3 is ignored, which spares
  // wrapping the text again for rounding noise.
  if (std::abs(width - s.page<PreviewPluginsPage>()->width) >= 0.5F) {
    rewrap_plugins_page(*s.page<PreviewPluginsPage>(), fonts, width);
  }
  auto& menu = s.page<PreviewPluginsPage>()->menu;
  if (!menu) return false;
  // With animations off, a step of 1.0 stands in for the frame's own dt.
  return step_open_spring(menu->progress, menu->velocity, true, store::animations() ? dt : 1.0F);
}

}  // namespace

void open_plugins_page(UiState& ui, text::FontContext& fonts) {
  plugins::start_catalog_fetch(false);
  PaletteState& s = palette_of(ui.palette_state);
  // Other sub-pages are closed before this one is shown.
  close_sub_pages(s);
  s.show(build_plugins_page(fonts, current_plugins_source(), 0));
}

bool close_plugins_page(UiState& ui) {
  PreviewPluginsPage* page = plugins_page_of(ui);
  if (!page) return false;
  palette_of(ui.palette_state).close<PreviewPluginsPage>();
  return true;
}

void refresh_plugins_page(UiState& ui, text::FontContext& fonts) {
  // Changes elsewhere can ask for a refresh with no palette open, so palette_state is tested
  // before the page is looked up.
  if (ui.palette_state) refresh_plugins_page(plugins_page_of(ui), fonts);
}

bool move_plugin_menu_highlight(UiState& ui, std::int64_t n) {
  PreviewPluginsPage* page = plugins_page_of(ui);
  if (!page || !page->menu) return false;
  // With four entries, moving by 1 from 3 lands on 0, and by -1 from 0 on 3.
  cycle_index(page->menu->highlighted, n, kPluginMenuEntries);
  return true;
}

void run_plugin_menu_action(UiState& ui, std::size_t position, PaletteServices& services) {
  PreviewPluginsPage* page = plugins_page_of(ui);
  if (!page || !page->menu) return;
  // The row is saved before the reset destroys the menu that holds it.
  const std::size_t row = page->menu->row;
  page->menu.reset();
  const PluginInstalledRow* plugin = installed_on_row(*page, row);
  if (plugin == nullptr) return;
  // A copy, since the rescan and the refresh below may replace the row the pointer leads to.
  const std::string id = plugin->id;
  switch (position) {
    case 0:
    case 1: set_plugin_enabled(id, position == 0); break;
    case 2:
      if (services.open_default_app) (void)services.open_default_app(folder_of(id).string());
      // Opening the folder changes nothing on the page, so the refresh is skipped.
      return;
    // Catches every position from 3 up, so a new menu entry needs its own case above this one.
    default:
      // Stopping a plug-in may take seconds: the window keeps drawing and
      // the result comes back through the wake-up.
      (void)plugins::start_plugin_uninstall(id);
      break;
  }
  refresh_plugins_page(ui, services.fonts);
}

// The second half of an uninstall. On failure the stored state stays untouched, so the plug-in
// keeps its enabled flag.
PluginToastText finish_plugin_uninstall(const plugins::PluginUninstallResult& result) {
  if (!result.removed) {
    return {ToastKind::Error, i18n::fill_placeholder(i18n::tr(T::pp_uninstall_fail), "id", result.id)};
  }
  const bool changed = store::change_plugin_states([&](store::PluginStateTable& table) {
    // erase answers 0 for a plug-in that never had an entry; the revision then stays and nothing
    // is marked for saving. The rescan below runs either way, because the folder is gone.
    if (table.states.erase(result.id) == 0) return false;
    ++table.revision;
    return true;
  });
  if (changed) store::mark_settings_changed();
  plugins::rescan_plugins();
  return {ToastKind::Accent, i18n::fill_placeholder(i18n::tr(T::pp_uninstall_ok), "id", result.id)};
}

void register_plugins_page() {
  register_palette_opener(PaletteOpener::preview_plugins_page,
                          [](UiState& ui, text::FontContext& fonts) { open_plugins_page(ui, fonts); });
  register_plugins_page_hooks();
  register_subpage_painter(SettingsPage::preview_plugins, draw_plugins_page);
  // The null handlers make the dispatcher answer false for pointer moves and releases on this
  // page.
  register_settings_page_actions(SettingsPage::preview_plugins, SettingsPageActions{
                                                                    .click = plugins_click,
                                                                    .key = plugins_key,
                                                                    .frame = plugins_frame,
                                                                    .pointer_moved = nullptr,
                                                                    .pointer_released = nullptr,
                                                                });
}

}  // namespace quorin::ui
