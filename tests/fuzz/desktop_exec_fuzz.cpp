#include <array>
#include <string>
#include <string_view>

#include "fuzz/fuzz_entry.h"
#include "platform/desktop/desktop_exec.h"

// A desktop entry is outside input: any file may be read as one, and its
// Exec line decides what runs. Whatever it holds, reading it ends without
// harm, and every run it plans has a program to run.
QUORIN_FUZZ_HARNESS(desktop_exec) {
  using namespace quorin::platform;
  const auto entry = parse_desktop_entry(input);
  DesktopEntry direct{.name = "N", .exec = std::string(input), .icon = "i", .working_folder = {}};
  const std::array<std::string, 2> files = {"/tmp/a b\"$`\\'.txt", "file:///tmp/%25 c"};
  for (const DesktopEntry* candidate : {entry ? &*entry : nullptr, static_cast<const DesktopEntry*>(&direct)}) {
    if (!candidate) continue;
    const auto argvs = exec_argvs(*candidate, "/usr/share/applications/x.desktop", files);
    if (!argvs) continue;
    for (const auto& argv : *argvs) {
      if (argv.empty()) return false;
    }
  }
  return true;
}
