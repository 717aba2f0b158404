/*
 * Prepares a test process for Vulkan on the software driver by pinning libraries and setting the
 * loader's environment.
 */
#include "support/software_vulkan.h"

#include <dlfcn.h>

#include <cstdlib>

namespace quorin::testing {

void keep_vulkan_libraries_loaded() {
  for (const char* library : {"libvulkan_lvp.so", "libVkLayer_khronos_validation.so"}) {
    // RTLD_NODELETE keeps the library mapped whatever is closed later.
    dlopen(library, RTLD_LAZY | RTLD_NODELETE);
  }
}

void use_software_vulkan(EnvGuard& env) {
  if (!std::getenv("VK_DRIVER_FILES")) env.set("VK_DRIVER_FILES", "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json");
}

}  // namespace quorin::testing
