/*
 * Appends one fixed folder name and passes an absent path through.
 */
#include "i18n/locales_dir.h"

namespace quorin::i18n {

std::optional<std::filesystem::path> locales_dir(const std::optional<std::filesystem::path>& app_data_dir) {
  if (!app_data_dir) return std::nullopt;
  return *app_data_dir / "locales";
}

}  // namespace quorin::i18n
