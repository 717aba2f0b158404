/*
 * Finds the process's file creation mask by scanning the kernel's status text for this process,
 * falling back to 022 when the file, the line or its number cannot be read.
 */
#include "platform/process/process_umask.h"

#include <charconv>
#include <fstream>
#include <string>

namespace quorin::platform {

mode_t process_umask() {
  constexpr mode_t kUsual = 022;
  // /proc/self/status has carried the mask as an octal "Umask:" line since
  // Linux 4.7.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    constexpr std::string_view kKey = "Umask:";
    if (!line.starts_with(kKey)) continue;
    const std::size_t start = line.find_first_not_of(" \t", kKey.size());
    if (start == std::string::npos) return kUsual;
    unsigned mask = 0;
    // Read in base 8, the text "0022" gives 18, which is 022.
    const auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), mask, 8);
    return error == std::errc{} ? static_cast<mode_t>(mask & 0777) : kUsual;
  }
  return kUsual;
}

}  // namespace quorin::platform
