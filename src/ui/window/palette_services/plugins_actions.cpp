/*
 * Carries plug-in changes to the window and to the stored plug-in states. A finished uninstall is
 * turned into a toast, and a successful one first drops the stored entry and then rescans.
 */
#include "ui/window/palette_services/plugins_actions.h"

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "plugins/plugin_registry.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/settings/settings_signals.h"
#include "ui/overlays/palette/pages/plugins/plugins.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

}  // namespace

void refresh_plugins_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs) {
  // Without a palette state there is no page to build again.
  if (!ui.palette_state) return;
  WindowPageServices services{ui, fonts, tabs};
  pages::PreviewPlugins::refresh(services);
}

PluginToastText finish_plugin_uninstall(const plugins::PluginUninstallResult& result) {
  // A failed removal returns before the stored states are touched, so the entry of a plug-in that
  // is still there stays.
  if (!result.removed) {
    return {ToastKind::Error, i18n::fill_placeholder(i18n::tr(T::pp_uninstall_fail), "id", result.id)};
  }
  const bool changed = store::change_plugin_states([&](store::PluginStateTable& table) {
    // With no entry stored under this id, the revision stays and no settings change is marked.
    if (table.states.erase(result.id) == 0) return false;
    ++table.revision;
    return true;
  });
  if (changed) store::mark_settings_changed();
  plugins::rescan_plugins();
  return {ToastKind::Accent, i18n::fill_placeholder(i18n::tr(T::pp_uninstall_ok), "id", result.id)};
}

}  // namespace quorin::ui
