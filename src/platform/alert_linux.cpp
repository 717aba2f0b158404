/*
 * Shows a critical alert in a zenity dialog when DISPLAY is set and not empty, and prints title
 * and message to stderr when it is not or when zenity reports a failure.
 */
#include "platform/window/alert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/process/process.h"

namespace quorin::platform {

void show_critical_alert(std::string_view title, std::string_view message) {
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0') {
    auto status = run_process("zenity", {"--error", "--no-markup", "--title", std::string(title), "--text",
                                         std::string(message)});
    // zenity answers 0 (OK) or 1 (closed); anything else means it could not show.
    if (status && (*status == 0 || *status == 1)) return;
  }
  // A string_view need not end in a null byte, so each length goes in as the precision.
  std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(message.size()),
               message.data());
}

}  // namespace quorin::platform
