#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ui/overlays/palette/pages/setup/setup_page.h"

namespace quorin::ui {

// Where the install and integration page looks for an installation. This
// build installs nothing: the page only reads what a folder holds.

// The per-user install folder (Applications/quorin under the home folder).
std::optional<std::filesystem::path> user_applications_install_dir();
// The version the folder's "version.txt" names; none without one.
std::optional<std::string> read_installed_version(const std::filesystem::path& folder);
// The running version and the version installed in `folder` (none named:
// nothing installed); the switches start off.
SetupStatus setup_status_of(const std::optional<std::filesystem::path>& folder);

}  // namespace quorin::ui
