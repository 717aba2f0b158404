#include "app/entry.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

// Sanitizer builds only. Two system libraries keep allocations for the life
// of the process: the session-bus library (one buffer) and the software
// Vulkan driver, which the loader unloads before the leak check runs; keeping
// the driver mapped lets the suppression name it.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libvulkan_lvp.so\n"; }

namespace {
[[maybe_unused]] void* const kKeepSoftwareDriver = dlopen("libvulkan_lvp.so", RTLD_LAZY | RTLD_NODELETE);
}  // namespace
#endif

int main(int argc, char** argv) { return quorin::app::run_main(argc, argv); }
