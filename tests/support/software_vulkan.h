#pragma once

#include "support/env_guard.h"

namespace quorin::testing {

// The Vulkan loader unloads the software driver and the validation layer
// when the last instance goes; keeping them loaded for the whole test
// program lets a leak report name them, which is what the leak
// suppressions match.
void keep_vulkan_libraries_loaded();

// Points the Vulkan loader at the software driver, unless the run names
// its own drivers.
void use_software_vulkan(EnvGuard& env);

}  // namespace quorin::testing
