#include "app/settings_load.h"

#include "i18n/language.h"
#include "store/app_data.h"
#include "store/config/config_ini.h"
#include "store/settings/settings_table.h"
#include "store/settings/language_choice.h"

namespace quorin::app {

void connect_language_setting() {
  store::set_language_applier([](std::string_view tag) {
    auto language = i18n::language_by_exact_code(tag);
    if (!language) return false;
    i18n::set_language(*language);
    return true;
  });
}

void load_config_store() {
  const auto text = store::read_app_file_by_lines(store::kConfigFileName);
  const store::ConfigFile file = text ? store::parse_config(*text) : store::ConfigFile{};
  if (text) store::apply_config_file(file);
  // The setting's "off" default describes a sidebar someone closed; a file
  // that never recorded it (a first start, a hand-written file) shows it.
  if (!file.sidebar_expanded) store::sidebar_expanded.set(true);
}

}  // namespace quorin::app
