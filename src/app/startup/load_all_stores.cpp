#include "app/startup/load_all_stores.h"

#include <array>

#include "app/language_store_load.h"
#include "app/ping/usage_ping.h"
#include "app/settings_load.h"
#include "app/startup/claim_data_folder.h"
#include "app/startup/daily_checks.h"
#include "app/startup/job_temporaries_sweep.h"
#include "app/update/app_bundle.h"
#include "app/update/update_check.h"
#include "i18n/system_language.h"
#include "ops/archivers/sealed_seven_zip_listing.h"
#include "platform/process/process.h"
#include "store/activity/activity_log.h"
#include "store/commands/shared_commands.h"
#include "fs/archives/sealed_archive_lister.h"
#include "fs/locations/location_token.h"
#include "store/dirstats/dirstats_ini.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/layouts/shared_layouts.h"
#include "plugins/host_folder_services.h"
#include "plugins/plugin_install.h"
#include "plugins/plugin_registry.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/settings/settings_table.h"
#include "store/shellext/shared_shellext.h"
#include "store/tags/shared_tags.h"
#include "store/themes/theme_settings.h"
#include "text/ui_fonts.h"

namespace quorin::app {
namespace {

// Layout snapshots name their folders as location tokens, which the file
// layer reads and writes.
void load_layouts_with_locations() { store::load_layouts(fs::kSnapshotCodec); }

// Installs (from the catalogue or a local package) go through the host's
// folder, manifest reader and process control.
void join_plugin_installs() { plugins::set_plugin_folder_services(plugins::host_folder_services()); }

// 7z archives whose names are encrypted are listed, once their password
// is known, by the external archiver.
void join_archive_listings() { fs::set_sealed_archive_lister(ops::list_sealed_seven_zip); }

// A step that only loads, whatever the context.
template <void (*Load)()>
StepEnd plain(StoreLoad&) {
  Load();
  return StepEnd::next;
}

store::SystemAppearance stored_appearance(platform::Appearance appearance) {
  switch (appearance) {
    case platform::Appearance::light:
      return store::SystemAppearance::light;
    case platform::Appearance::dark:
      return store::SystemAppearance::dark;
    case platform::Appearance::none:
      break;
  }
  return store::SystemAppearance::unreported;
}

// The desktop's preference holds for every window alike, so the first
// window's theme is the desktop's.
StepEnd record_system_appearance(StoreLoad& load) {
  store::set_system_appearance(stored_appearance(load.services.desktop_appearance()));
  return StepEnd::next;
}

StepEnd follow_appearance(StoreLoad&) {
  store::follow_system_appearance();
  return StepEnd::next;
}

StepEnd apply_ui_font(StoreLoad& load) {
  text::apply_font_family(load.app.fonts);
  return StepEnd::next;
}

StepEnd clear_update_leftovers(StoreLoad&) {
  remove_update_leftovers(platform::current_executable_path());
  return StepEnd::next;
}

StepEnd terms_gate(StoreLoad&) {
  return terms_allow_daily_checks(store::agreement_accepted()) ? StepEnd::next : StepEnd::stop;
}

StepEnd check_for_update(StoreLoad& load) {
  if (update_check_due(store::auto_check_update(), store::last_update_check(), load.services.unix_now())) {
    spawn_update_check(/*manual=*/false, load.services);
  }
  return StepEnd::next;
}

StepEnd usage_ping_gate(StoreLoad& load) {
  return usage_ping_due_at_start(load.services) ? StepEnd::next : StepEnd::stop;
}

StepEnd send_usage_ping(StoreLoad& load) {
  spawn_usage_ping(load.services);
  return StepEnd::next;
}

constexpr std::array kStoreSteps = {
    // Before any store is read or written: a second instance must know it
    // is one, and a dead process's temporary files go first.
    StoreStep{"data folder claim", plain<claim_data_folder>},
    StoreStep{"job temporaries", start_job_temporaries_sweep},
    // Language files first: the system's preferred languages may name a
    // custom language one of them adds.
    StoreStep{"language files", plain<load_language_store>},
    StoreStep{"system language", plain<i18n::detect_system_language>},
    StoreStep{"config.ini", plain<load_config_store>},
    StoreStep{"system appearance", record_system_appearance},
    StoreStep{"theme", follow_appearance},
    StoreStep{"tags.ini", plain<store::load_tag_store>},
    // Accepted only under the visibility settings config.ini gave.
    StoreStep{"dirstats.ini", plain<store::read_dir_stats>},
    StoreStep{"shellext.ini", plain<store::load_shell_extensions>},
    StoreStep{"plugins.ini", plain<store::load_plugin_states>},
    // After plugins.ini, so the first scan sees which plug-ins are off.
    StoreStep{"plugin registry", plain<plugins::warm_plugin_registry>},
    StoreStep{"plugin installs", plain<join_plugin_installs>},
    StoreStep{"archive listings", plain<join_archive_listings>},
    StoreStep{"commands.ini", plain<store::load_custom_commands>},
    StoreStep{"folder-views.ini", plain<store::load_folder_views>},
    StoreStep{"layouts.ini", plain<load_layouts_with_locations>},
    // The activity log is cut to the capacity config.ini chose.
    StoreStep{"activity.ini", plain<store::load_activity_log>},
    StoreStep{"UI font", apply_ui_font},
    StoreStep{"update leftovers", clear_update_leftovers},
    StoreStep{"terms gate", terms_gate},
    StoreStep{"update check", check_for_update},
    StoreStep{"usage ping due", usage_ping_gate},
    StoreStep{"usage ping", send_usage_ping},
};

}  // namespace

void load_all_stores(App& app, AppWindow& window, const StartupServices& services) {
  StoreLoad load{.app = app, .window = window, .services = services};
  for (const StoreStep& step : kStoreSteps) {
    if (step.run(load) == StepEnd::stop) return;
  }
}

void load_all_stores(App& app, AppWindow& window) { load_all_stores(app, window, system_startup_services()); }

}  // namespace quorin::app
