#include "ui/overlays/menus/shell_menu_probe.h"

#include <algorithm>

#include "fs/locations/location.h"

namespace quorin::ui {

ShellMenuProbeTargets shell_menu_probe_targets(const Tab& tab, bool files_known, bool background_known,
                                               const std::string& own_executable) {
  ShellMenuProbeTargets out;
  if (!files_known) {
    const auto file = std::find_if(tab.entries.begin(), tab.entries.end(),
                                   [](const fs::DirEntry& e) { return !e.is_folder; });
    out.files = ShellSelection{{file != tab.entries.end() ? file->path : own_executable}};
  }
  const bool sample_folder = !fs::is_welcome_location(tab.location) && !fs::is_tag_location(tab.location) &&
                             !fs::is_preview_location(tab.location);
  if (!background_known && sample_folder) out.background = ShellFolder{tab.location};
  return out;
}

std::vector<ShellMenuProbe> start_shell_menu_session(
    const ShellMenuProbeTargets& targets,
    const std::function<std::optional<ShellMenuLink>(ShellMenuTarget)>& start) {
  std::vector<ShellMenuProbe> probes;
  const auto add = [&](const std::optional<ShellMenuTarget>& target, store::MenuKind kind) {
    if (!target) return;
    if (std::optional<ShellMenuLink> link = start(*target)) {
      probes.push_back(ShellMenuProbe{.kind = kind, .link = std::move(*link)});
    }
  };
  add(targets.files, store::MenuKind::files);
  add(targets.background, store::MenuKind::background);
  return probes;
}

}  // namespace quorin::ui
