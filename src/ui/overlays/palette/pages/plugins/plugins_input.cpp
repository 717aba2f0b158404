#include <cmath>
#include <filesystem>

#include "plugins/catalogue_fetch.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_install.h"
#include "plugins/plugin_registry.h"
#include "plugins/plugin_uninstall.h"
#include "plugins/plugins_dir.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/paint/animation.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/plugins/plugins.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/subpage/subpage_menu.h"
#include "ui/overlays/picker/folder_picker_purpose.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

PreviewPluginsPage* plugins_page_of(PageServices& services) { return services.palette().page<PreviewPluginsPage>(); }

bool plugin_terms_accepted() { return store::plugin_terms_accepted() != 0; }

// Stores the enabled flag; Enable also forgives the plug-in's crashes.
void set_plugin_enabled(const std::string& id, bool enabled) {
  const bool changed = store::change_plugin_states([&](store::PluginStateTable& table) {
    store::PluginState& state = table.states[id];
    if (state.enabled == enabled) return false;
    state.enabled = enabled;
    ++table.revision;
    return true;
  });
  if (changed) store::mark_settings_changed();
  if (enabled) plugins::clear_plugin_trip(id);
  plugins::rescan_plugins();
}

std::filesystem::path folder_of(const std::string& id) {
  if (const auto plugin = plugins::installed_plugin(id)) return plugin->folder;
  return plugins::plugins_dir().value_or(std::filesystem::path()) / id;
}

void toggle_menu(PreviewPluginsPage& page, std::size_t row) {
  const PluginInstalledRow* plugin = installed_on_row(page, row);
  if (plugin == nullptr) return;
  if (page.menu && page.menu->row == row) {
    page.menu.reset();
    return;
  }
  page.menu = SubpageMenu{.row = row, .highlighted = plugin->enabled ? 0U : 1U};
}

// A catalogue row's Install or Update: one install at a time, and only of
// an entry the catalogue still lists for this program.
void start_catalogue_install(PageServices& services, std::size_t row) {
  PreviewPluginsPage* page = plugins_page_of(services);
  const auto ref = plugins_row(*page, row);
  if (!ref || ref->kind != PluginsRowKind::catalogue || ref->index >= page->catalogue.size()) return;
  const PluginCatalogueRow& entry = page->catalogue[ref->index];
  if (entry.state != CatalogueAction::install && entry.state != CatalogueAction::update) return;
  for (const plugins::CatalogEntry& listed : plugins::catalog_snapshot()) {
    if (listed.id == entry.id) {
      (void)plugins::start_catalog_install(listed);
      break;
    }
  }
  PreviewPlugins::refresh(services);
}

// Nothing is installed before the plug-in terms are agreed.
void install_from_file(PageServices& services) {
  if (!plugin_terms_accepted()) {
    services.require_plugin_terms();
    return;
  }
  services.pick_folder(FolderPickerPurpose::plugin_zip, std::nullopt);
}

void rescan(PageServices& services) {
  plugins::rescan_plugins();
  plugins::start_catalog_fetch(true);
  PreviewPlugins::refresh(services);
}

void close_page(PaletteState& palette) {
  palette.close<PreviewPluginsPage>();
  filter_palette(palette);
}

}  // namespace

// Asks the catalogue to load and opens the page (width 0: the first frame
// wraps it).
void PreviewPlugins::open(PageServices& services) {
  plugins::start_catalog_fetch(false);
  PaletteState& s = services.palette();
  close_sub_pages(s);
  s.show(build_plugins_page(services.fonts(), current_plugins_source(), 0));
}

std::optional<bool> PreviewPlugins::press(PageServices& services, const PaletteClick& click) {
  PreviewPluginsPage* page = plugins_page_of(services);
  if (page == nullptr) return std::nullopt;
  const SettingsElement& e = click.element;
  const auto row = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case EK::PluginStateButton: toggle_menu(*page, row); return true;
    case EK::PluginMenuItem: run_menu_action(services, row); return true;
    case EK::PluginMenuOutside: page->menu.reset(); return true;
    case EK::PluginInstallFromFile: install_from_file(services); return true;
    case EK::PluginRescan: rescan(services); return true;
    case EK::PluginCatalogueAction:
      if (!plugin_terms_accepted()) {
        services.require_plugin_terms();
      } else {
        start_catalogue_install(services, row);
      }
      return true;
    case EK::PluginsBack: close_page(services.palette()); return true;
    default: return std::nullopt;
  }
}

bool PreviewPlugins::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool PreviewPlugins::drag(PageServices&, const PagePointer&) { return false; }

// The open menu takes the arrows, Enter and Escape; Escape without one
// closes the page. The other keys are the palette's.
std::optional<PageKey> PreviewPlugins::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  PreviewPluginsPage* page = plugins_page_of(services);
  if (page == nullptr) return std::nullopt;
  const bool menu_open = page->menu.has_value();
  if (menu_open && (is_key(key, platform::KeyCode::ArrowUp) || is_key(key, platform::KeyCode::ArrowDown))) {
    move_menu_highlight(services, is_key(key, platform::KeyCode::ArrowDown) ? 1 : -1);
    return PageKey::Changed;
  }
  if (menu_open && (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter))) {
    run_menu_action(services, page->menu->highlighted);
    return PageKey::Changed;
  }
  if (is_key(key, platform::KeyCode::Escape)) {
    if (menu_open) {
      page->menu.reset();
    } else {
      close_page(services.palette());
    }
    return PageKey::Changed;
  }
  return std::nullopt;
}

// Built again from the registry, plugins.ini and the catalogue (after a
// change elsewhere: an install, the catalogue, a trip).
void PreviewPlugins::refresh(PageServices& services) { refresh_plugins_page(plugins_page_of(services), services.fonts()); }

void PreviewPlugins::relayout(PageServices& services) {
  if (PreviewPluginsPage* page = plugins_page_of(services)) rewrap_plugins_page(*page, services.fonts(), page->width);
}

void PreviewPlugins::query_edited(State&, PaletteState&, text::FontContext&) {}  // the page has no filter

// Follows the panel's width and opens the menu.
bool PreviewPlugins::step(PageServices& services, const PageFrame& frame, float dt) {
  PreviewPluginsPage* page = plugins_page_of(services);
  if (page == nullptr) return false;
  const float width = frame.panel.width - 28;
  if (std::abs(width - page->width) >= 0.5F) rewrap_plugins_page(*page, services.fonts(), width);
  auto& menu = page->menu;
  if (!menu) return false;
  return step_open_spring(menu->progress, menu->velocity, true, store::animations() ? dt : 1.0F);
}

std::optional<SubpageInput> PreviewPlugins::input(const State&, const PaletteState&) { return std::nullopt; }

// Typing goes to the filter line, which the page does not show.
PageTyping PreviewPlugins::typing(const State&) { return {}; }

// The pointer over the open menu highlights its entry.
bool PreviewPlugins::hover(State& page, const SettingsElement& hovered) {
  return hovered.kind == EK::PluginMenuItem && highlight_menu_entry(page.menu, hovered.index);
}

bool PreviewPlugins::move_menu_highlight(PageServices& services, std::int64_t n) {
  PreviewPluginsPage* page = plugins_page_of(services);
  if (page == nullptr || !page->menu) return false;
  cycle_index(page->menu->highlighted, n, kPluginMenuEntries);
  return true;
}

void PreviewPlugins::run_menu_action(PageServices& services, std::size_t position) {
  PreviewPluginsPage* page = plugins_page_of(services);
  if (page == nullptr || !page->menu) return;
  const std::size_t row = page->menu->row;
  page->menu.reset();
  const PluginInstalledRow* plugin = installed_on_row(*page, row);
  if (plugin == nullptr) return;
  const std::string id = plugin->id;
  switch (position) {
    case 0:
    case 1: set_plugin_enabled(id, position == 0); break;
    case 2: services.open_externally(folder_of(id).string()); return;
    default:
      // Stopping a plug-in may take seconds: the window keeps drawing and
      // the result comes back through the wake-up.
      (void)plugins::start_plugin_uninstall(id);
      break;
  }
  refresh(services);
}

}  // namespace quorin::ui::pages
