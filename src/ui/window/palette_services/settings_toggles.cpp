/*
 * Applies settings that need more than a stored value: folder sizes, visibility, recent folders,
 * stale tags and the index probe. Each change goes to its store first; where settings are marked
 * as changed, that follows, and then listings or sizes are requested again. An operation that
 * finds nothing to change ends early.
 */
#include <array>
#include <filesystem>
#include <system_error>

#include "fs/search/index_availability.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/record_activity.h"
#include "store/recents/recent_folders.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "store/tags/shared_tags.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/catalogue/settings_switches.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void toggle_folder_size_option(UiState& ui, std::uint32_t index, PaletteServices& services) {
  store::FlagSetting* option = folder_size_option(index);
  if (option == nullptr) return;
  const bool now = !(*option)();
  if (!option->set(now)) return;
  store::mark_settings_changed();
  // Only the option at index 0 has the settings entries built again; the others just store their
  // value.
  if (index == 0) rebuild_settings_entries(palette_of(ui.palette_state), services.fonts);
  // Sizes are requested only when an option goes on; switching it off ends here.
  if (!now) return;
  std::vector<std::uint32_t> panes;
  collect_pane_ids(ui.pane_root, panes);
  for (const std::uint32_t pane : panes) request_pane_folder_sizes(window_panes(ui), pane, services.tabs);
}

void settings_changed_refresh(UiState& ui, PaletteServices& services) {
  store::mark_settings_changed();
  restart_all_listings(window_panes(ui), services.tabs);
  // The listings of this window were restarted directly above; this leaves the request for the
  // others, with 1.0 as a neutral factor.
  request_relayout_elsewhere(ui.frame.relayout_elsewhere, RelayoutKind::Listings, 1.0F);
}

void set_visibility_mode(std::uint8_t mode, UiState& ui, PaletteServices& services) {
  // When set answers false, no listing is restarted.
  if (store::visibility_mode.set(mode)) settings_changed_refresh(ui, services);
}

void clear_recent_history(UiState& ui) {
  // An empty history gets a neutral toast and leaves no activity entry.
  if (store::recent_folders().empty()) {
    push_toast(ui.toasts, ToastKind::Neutral, std::string(i18n::tr(i18n::TextId::toast_recents_empty)));
    return;
  }
  store::set_recent_folders({});
  store::mark_settings_changed();
  ops::record_activity_counts(store::ActivityKind::recent_clear, 1, 0);
}

std::size_t clean_up_stale_tags() {
  return store::change_tags([](store::TagStore& tags) {
    std::size_t removed = 0;
    for (auto it = tags.path_tags.begin(); it != tags.path_tags.end();) {
      // The entry itself is looked up and links are not followed, so a tag on a link whose target
      // is gone is kept.
      std::error_code ec;
      (void)std::filesystem::symlink_status(it->first, ec);
      if (ec) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns; that
        // is why the loop header has no step.
        it = tags.path_tags.erase(it);
        ++removed;
      } else {
        ++it;
      }
    }
    // The revision rises once for the whole pass: three removed tags still add one, and none
    // leaves it as it was.
    if (removed > 0) ++tags.revision;
    return removed;
  });
}

bool reprobe_index(UiState& ui) {
  // The callback holds the wake function weakly, so a probe that ends after the window has let go
  // of it wakes nothing.
  std::weak_ptr<const std::function<void()>> wake = ui.wake;
  return fs::index_availability().start_reprobe(fs::process_name_index(), [wake] {
    if (const auto w = wake.lock(); w && *w) (*w)();
  });
}

}  // namespace quorin::ui
