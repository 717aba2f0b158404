#include "app/update/update_check.h"

#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"

namespace quorin::app {

bool spawn_update_check(bool manual, const StartupServices& services) {
  store::last_update_check.set(services.unix_now());
  store::mark_settings_changed();
  return services.start_thread([manual] { update_check_main(manual); }).has_value();
}

void update_check_main(bool manual) {
  (void)manual;
  if (store::update_endpoint().empty()) return;
  // Fetching and reading the manifest are not built yet: with an endpoint set
  // the check ends here too.
}

}  // namespace quorin::app
