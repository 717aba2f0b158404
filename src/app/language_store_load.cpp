#include "app/language_store_load.h"

#include "i18n/language_files.h"
#include "i18n/system_language.h"
#include "store/app_data.h"

namespace quorin::app {

void load_language_store() {
  i18n::load_language_files(store::app_data_dir());
  i18n::detect_system_language();
}

}  // namespace quorin::app
