/*
 * Points the Vulkan loader at the software driver when there is no GPU device node and none of the
 * loader's driver variables is set. One function gathers the facts from the environment, /dev and
 * the manifest folders; a second decides from that probe alone, without touching the system; the
 * last joins the two and writes the answer to the environment. The answer has to be written before
 * the loader reads its variables.
 */
#include "gpu/vulkan/vk_driver_files.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "base/bounded_file.h"

namespace quorin::gpu::vk {

namespace {

namespace stdfs = std::filesystem;

// The software driver's library, as its manifest names it.
constexpr std::string_view kSoftwareDriverLibrary = "libvulkan_lvp";

bool env_set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// An unset or empty variable gives the fallback. Empty parts are dropped: "/a::/b" yields "/a" at
// 0, skips the part at 3 where end equals pos, then yields "/b" from 4.
std::vector<std::string> split_dirs(const char* value, std::string_view fallback) {
  const std::string_view text = (value != nullptr && *value != '\0') ? std::string_view(value) : fallback;
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t end = std::min(text.find(':', pos), text.size());
    if (end > pos) out.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

// The manifest folders in the loader's search order.
std::vector<stdfs::path> manifest_dirs() {
  std::vector<stdfs::path> dirs;
  for (const auto& d : split_dirs(std::getenv("XDG_CONFIG_DIRS"), "/etc/xdg")) {
    dirs.emplace_back(stdfs::path(d) / "vulkan/icd.d");
  }
  dirs.emplace_back("/etc/vulkan/icd.d");
  // Only one user folder is added: HOME counts just when XDG_DATA_HOME is unset or empty.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home != nullptr && *data_home != '\0') {
    dirs.emplace_back(stdfs::path(data_home) / "vulkan/icd.d");
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    dirs.emplace_back(stdfs::path(home) / ".local/share/vulkan/icd.d");
  }
  for (const auto& d : split_dirs(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share")) {
    dirs.emplace_back(stdfs::path(d) / "vulkan/icd.d");
  }
  return dirs;
}

// An empty prefix matches the first entry found. A folder that is missing or can't be read sets
// `ec` and counts as having no match.
bool any_entry(const stdfs::path& dir, std::string_view prefix) {
  std::error_code ec;
  for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

bool gpu_device_node_present() {
  std::error_code ec;
  return any_entry("/dev/dri", "") || stdfs::exists("/dev/nvidiactl", ec) || stdfs::exists("/dev/dxg", ec);
}

}  // namespace

std::optional<std::string> software_only_driver_files(const DriverProbe& probe) {
  if (probe.user_chose_drivers || probe.gpu_device_node) return std::nullopt;
  // The first software manifest in search order only: a second copy of the
  // same driver would show the same adapter twice.
  for (const auto& m : probe.manifests) {
    if (m.text.find(kSoftwareDriverLibrary) != std::string::npos) return m.path.string();
  }
  return std::nullopt;
}

DriverProbe probe_vulkan_drivers() {
  DriverProbe probe;
  probe.user_chose_drivers = env_set("VK_DRIVER_FILES") || env_set("VK_ICD_FILENAMES") ||
                             env_set("VK_ADD_DRIVER_FILES") || env_set("VK_LOADER_DRIVERS_SELECT") ||
                             env_set("VK_LOADER_DRIVERS_DISABLE");
  probe.gpu_device_node = gpu_device_node_present();
  // The decision is already "leave the loader alone" here, so no manifest is read.
  if (probe.user_chose_drivers || probe.gpu_device_node) return probe;
  for (const auto& dir : manifest_dirs()) {
    std::error_code ec;
    std::vector<stdfs::path> files;
    for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory iteration has no fixed order; sorting within each folder keeps the first match the
    // same from run to run.
    std::ranges::sort(files);
    for (auto& file : files) {
      auto text = base::read_bounded_file(file, base::FileKind::DriverManifest);
      // An unreadable manifest is skipped and the others still count.
      if (!text) continue;
      probe.manifests.push_back({std::move(file), std::move(*text)});
    }
  }
  return probe;
}

void narrow_vulkan_drivers() {
  // The final 0 tells setenv not to replace a variable that already exists.
  if (auto files = software_only_driver_files(probe_vulkan_drivers())) ::setenv("VK_DRIVER_FILES", files->c_str(), 0);
}

}  // namespace quorin::gpu::vk
