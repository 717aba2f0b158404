#pragma once

// Which Vulkan drivers the loader is allowed to load. The loader opens every
// installed driver when the instance is made; hardware drivers pull in large
// libraries (the shader compilers) even on machines where they cannot find a
// device, which costs start-up time and resident memory. On a machine with
// no GPU device node at all only the software driver can give a device, so
// the loader is pointed at that one alone.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorin::gpu::vk {

// One installed driver manifest: its path and its text.
struct DriverManifest {
  std::filesystem::path path;
  std::string text;
};

struct DriverProbe {
  // The user chose the drivers already (any of the loader's driver-list
  // variables is set): their choice stands.
  bool user_chose_drivers = false;
  // A GPU device node exists (a DRM render node or a vendor node).
  bool gpu_device_node = false;
  std::vector<DriverManifest> manifests;
};

// The driver-list value to give the loader, or none to leave it alone: the
// software driver's manifests (joined with ':') when no GPU device node
// exists and the user chose nothing.
std::optional<std::string> software_only_driver_files(const DriverProbe& probe);

// Probes this machine (environment, device nodes, installed manifests).
DriverProbe probe_vulkan_drivers();

// Sets the loader's driver list when `software_only_driver_files` gives one.
// Must run before any thread reads the environment concurrently and before
// the first instance is made.
void narrow_vulkan_drivers();

}  // namespace quorin::gpu::vk
