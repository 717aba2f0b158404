#pragma once

#include <filesystem>
#include <optional>

namespace quorin::i18n {

// The folder of language files: "locales" in the application data folder,
// none when there is no data folder. Creates nothing. The caller passes the
// data folder (store::app_data_dir()) because the store layer sits above
// this one.
std::optional<std::filesystem::path> locales_dir(const std::optional<std::filesystem::path>& app_data_dir);

}  // namespace quorin::i18n
