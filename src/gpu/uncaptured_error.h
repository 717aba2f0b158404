#pragma once

// What happens when the GPU reports an error nobody can handle: it is
// logged, the user is told, and the process ends with status 1.

#include <functional>
#include <string>
#include <string_view>

#include "gpu/device.h"
#include "gpu/types.h"

namespace quorin::gpu {

// Shows the start-up failure alert with `message` and waits until it is
// dismissed. Provided by the application, which knows whether this is a tool
// run (no alert then).
using FailureAlert = std::function<void(std::string_view message)>;

// The alert message for a fatal GPU error, ending with the error's text.
std::string uncaptured_error_alert_text(std::string_view error_text);

// Logs the error, shows the alert, then calls `end_process(1)`; by default
// that ends the process at once.
void on_uncaptured_gpu_error(const Error& error, const FailureAlert& alert,
                             const std::function<void(int)>& end_process = {});

// The handler installed on every device obtained for the program.
UncapturedErrorHandler uncaptured_error_handler(FailureAlert alert);

}  // namespace quorin::gpu
