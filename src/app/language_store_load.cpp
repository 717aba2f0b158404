/*
 * Hands the app data folder to the loader of language files.
 */
#include "app/language_store_load.h"

#include "i18n/language_files.h"
#include "store/app_data.h"

namespace quorin::app {

void load_language_store() {
  i18n::load_language_files(store::app_data_dir());
}

}  // namespace quorin::app
