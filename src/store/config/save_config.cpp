#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/app_data.h"
#include "store/config/config_ini.h"
#include "store/settings/settings_signals.h"

namespace quorin::store {

void save_config() {
  if (!exchange_settings_dirty(false)) {
    return;
  }
  const auto written = write_app_file(kConfigFileName, format_config());
  if (!written) {
    // Keep the change pending so the next save (at the latest the one at
    // exit) tries again.
    exchange_settings_dirty(true);
    base::exit_log(fmt::format("save_config: writing {} failed: {}", kConfigFileName, written.error()));
  }
}

}  // namespace quorin::store
