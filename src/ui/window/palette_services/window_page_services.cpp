/*
 * Carries out what settings pages ask for on the state of one window. Simple requests set a flag
 * or forward to the window's own actions; changes to listings, the quick bar or text sizes are
 * applied here first and then requested for the other windows. System menu items are read in two
 * steps: a probe session is started, and its results are collected later. The object holds
 * references only, so the window state, fonts and tab services must outlive it.
 */
#include "ui/window/palette_services/window_page_services.h"

#include <algorithm>

#include "fs/locations/location.h"
#include "ops/commands/command_start.h"
#include "platform/process/process.h"
#include "ui/overlays/menus/shell_menu_worker.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/palette_state.h"
#include "store/settings/settings_signals.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/palette_services/window_relayout.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/window/actions/run_custom_command.h"
#include "ui/window/actions/selection_paths.h"
#include "ui/window/palette_services/palette_openers.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

PaletteState& WindowPageServices::palette() { return palette_of(ui_.palette_state); }

ToastList& WindowPageServices::toasts() { return ui_.toasts; }

WindowColumnSets WindowPageServices::column_sets() { return WindowColumnSets{ui_.window_columns, ui_.pane_root}; }

void WindowPageServices::open_page(SettingsPage page) { open_palette_page(ui_, fonts_, tabs_, page); }

void WindowPageServices::require_plugin_terms(AfterPluginTerms after) {
  pages::Terms::require_plugin_terms(*this, after);
}

void WindowPageServices::pick_folder(FolderPickerPurpose purpose, std::optional<std::string> start) {
  open_folder_picker(ui_, fonts_, tabs_, purpose, std::move(start));
}

void WindowPageServices::listings_changed() {
  PaletteServices services = default_palette_services(fonts_, tabs_);
  settings_changed_refresh(ui_, services);
}

void WindowPageServices::quick_bar_changed() {
  // The bar is only marked for rebuilding here, by dropping what it was built from.
  store::mark_settings_changed();
  refresh_quick_bar(ui_);
  request_relayout_elsewhere(ui_.frame.relayout_elsewhere, RelayoutKind::QuickBar, 1.0F);
}

std::optional<std::string> WindowPageServices::focused_location() {
  const Pane& pane = focused_pane(ui_);
  // A pane can be without tabs, and then there is no active tab to ask.
  if (pane.tabs.empty()) return std::nullopt;
  return active_tab(pane).location;
}

FocusedItems WindowPageServices::focused_items() {
  // The third field, the first item, stays empty unless the active tab lists an entry with a plain
  // file system path.
  FocusedItems items{focused_folder_path(ui_), selected_real_paths(ui_), std::nullopt};
  const Pane& pane = focused_pane_ro(ui_);
  if (pane.tabs.empty()) return items;
  const Tab& tab = active_tab(pane);
  // Entries are searched in the tab's order, and those whose path is not a plain one are passed
  // over.
  const auto first = std::ranges::find_if(tab.entries, [](const fs::DirEntry& e) { return fs::is_plain_fs_path(e.path); });
  if (first != tab.entries.end()) items.first = first->path;
  return items;
}

void WindowPageServices::run_command(std::string_view command_id, const ops::CommandContext& context) {
  run_custom_command(ui_, command_id, context, ops::system_command_starter());
}

std::optional<store::MenuKind> WindowPageServices::loading_context_menu() {
  // Answers a kind only while the menu is both open and still loading.
  if (!ui_.context_menu.open || !ui_.context_menu.loading) return std::nullopt;
  return ui_.context_menu.kind;
}

std::vector<store::MenuKind> WindowPageServices::start_system_item_probes(std::span<const store::MenuKind> kinds) {
  // The old session and its unread results go first, so they are gone even when no tab has the
  // focus and nothing new starts.
  ui_.menu_probes.clear();
  ui_.probed_menus.clear();
  const Tab* tab = focused_tab_if_any(ui_);
  if (tab == nullptr) return {};
  const auto asked = [&](store::MenuKind kind) { return std::ranges::find(kinds, kind) != kinds.end(); };
  // The two flags are inverted and say which kinds were not asked for: with only files in the list
  // they are false and true.
  const ShellMenuProbeTargets targets = shell_menu_probe_targets(
      *tab, !asked(store::MenuKind::files), !asked(store::MenuKind::background), platform::current_executable_path());
  // Each started menu gets its own copy of the wake callback.
  ui_.menu_probes = start_shell_menu_session(
      targets, [wake = waker()](ShellMenuTarget target) { return start_shell_menu(std::move(target), wake); });
  // The answer comes from the probes that were started, which need not cover every kind asked for.
  std::vector<store::MenuKind> reading;
  for (const ShellMenuProbe& probe : ui_.menu_probes) reading.push_back(probe.kind);
  return reading;
}

SystemItemProbes WindowPageServices::take_probed_system_items() {
  SystemItemProbes out{.read = std::move(ui_.probed_menus), .reading = {}};
  // A moved-from vector has no guaranteed content, so it is cleared to keep the next call from
  // handing out old results.
  ui_.probed_menus.clear();
  // Probes still in the session are reported as being read; they are left there for later calls.
  for (const ShellMenuProbe& probe : ui_.menu_probes) out.reading.push_back(probe.kind);
  return out;
}

void WindowPageServices::relayout_texts(float factor) {
  // This window is laid out at once; the others get the same factor through the request.
  relayout_all_texts(ui_, fonts_, tabs_, factor);
  request_relayout_elsewhere(ui_.frame.relayout_elsewhere, RelayoutKind::Texts, factor);
}

std::function<void()> WindowPageServices::waker() {
  // The callback shares ownership of the wake function instead of referring to this object, which
  // may be gone when it is called.
  return [wake = ui_.wake] {
    if (wake && *wake) (*wake)();
  };
}

void WindowPageServices::request_quit() { ui_.request_quit = true; }

void WindowPageServices::open_externally(const std::string& target) {
  // An opener given at construction wins; otherwise the default services are built just for this
  // call.
  const ExternalOpener open = opener_ ? opener_ : default_palette_services(fonts_, tabs_).open_default_app;
  if (open) (void)open(target);
}

void WindowPageServices::open_page_at(SettingsPage page, std::uint8_t row) {
  open_palette_page(ui_, fonts_, tabs_, page, row);
}

}  // namespace quorin::ui
