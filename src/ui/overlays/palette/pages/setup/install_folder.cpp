/*
 * Finds the per-user install folder and reads the version written there, which the page's status
 * sets beside the running version.
 */
#include "ui/overlays/palette/pages/setup/install_folder.h"

#include <algorithm>
#include <string_view>

#include "base/app_version.h"
#include "base/bounded_file.h"
#include "base/text.h"
#include "platform/desktop/user_dirs.h"

namespace quorin::ui {

namespace {

// A marker longer than this is not a version.
constexpr std::size_t kVersionMarkerLimit = 256;

}  // namespace

std::optional<std::filesystem::path> user_applications_install_dir() {
  const auto home = platform::home_dir();
  if (!home) return std::nullopt;
  return *home / "Applications" / "quorin";
}

// A file that can't be read and a blank first line both give no version.
std::optional<std::string> read_installed_version(const std::filesystem::path& folder) {
  const auto text = base::read_bounded_file(folder / "version.txt", base::FileKind::VersionMarker);
  if (!text) return std::nullopt;
  // Keeps the first line, cut at 256 characters: "1.2.0\nbeta" has its newline at 5 and gives
  // "1.2.0". Without a newline, find returns npos and the limit applies.
  const std::string_view version =
      base::trim(std::string_view(*text).substr(0, std::min(text->find('\n'), kVersionMarkerLimit)));
  if (version.empty()) return std::nullopt;
  return std::string(version);
}

SetupStatus setup_status_of(const std::optional<std::filesystem::path>& folder) {
  SetupStatus status;
  status.running_version = std::string(base::kAppVersion);
  if (folder) status.installed_version = read_installed_version(*folder);
  return status;
}

}  // namespace quorin::ui
