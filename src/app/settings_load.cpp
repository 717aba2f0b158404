#include "app/settings_load.h"

#include "i18n/language.h"
#include "store/app_data.h"
#include "store/config/config_ini.h"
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
  if (auto text = store::read_app_file_by_lines(store::kConfigFileName)) store::apply_config_file(store::parse_config(*text));
}

}  // namespace quorin::app
