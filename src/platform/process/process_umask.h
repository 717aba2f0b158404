#pragma once

#include <sys/types.h>

namespace quorin::platform {

// The process's file mode creation mask, read without changing it (umask()
// can only be read by setting it, which would race with other threads
// creating files). 022 when the system does not say.
mode_t process_umask();

}  // namespace quorin::platform
