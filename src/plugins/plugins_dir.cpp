/*
 * Derives the plug-in folder from the store's data folder on each call and caches nothing.
 */
#include "plugins/plugins_dir.h"

#include "store/app_data.h"

namespace quorin::plugins {

std::optional<std::filesystem::path> plugins_dir() {
  const auto data = store::app_data_dir();
  if (!data || !data->is_absolute()) return std::nullopt;
  return *data / "plugins";
}

}  // namespace quorin::plugins
