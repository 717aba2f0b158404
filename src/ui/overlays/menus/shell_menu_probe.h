#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "store/menus/menu_kind.h"
#include "ui/overlays/menus/shell_menu_types.h"

namespace quorin::ui {

// A worker started only to learn which system items a menu kind has; no
// request is ever sent to it, and dropping it ends it.
struct ShellMenuProbe {
  store::MenuKind kind = store::MenuKind::files;
  std::vector<std::string> sample;  // the paths it reads the items for
  ShellMenuLink link;
};

// What a probe read: its menu, the paths it read for and the system items.
struct ProbedMenu {
  store::MenuKind kind = store::MenuKind::files;
  std::vector<std::string> sample;
  std::vector<SystemItem> items;
};

// The sample targets for the kinds whose system items are not known yet:
// for the files menu the first listed entry that is not a folder, else
// `own_executable`; for the background menu the tab's folder, except on
// the welcome page, a tag location or a preview tab.
struct ShellMenuProbeTargets {
  std::optional<ShellMenuTarget> files;
  std::optional<ShellMenuTarget> background;
};
ShellMenuProbeTargets shell_menu_probe_targets(const Tab& tab, bool files_known, bool background_known,
                                               const std::string& own_executable);

// Starts the probes for those targets with `start`; a worker that could not
// start is left out.
std::vector<ShellMenuProbe> start_shell_menu_session(
    const ShellMenuProbeTargets& targets,
    const std::function<std::optional<ShellMenuLink>(ShellMenuTarget)>& start);

// Moves every reply that has arrived onto `read`; a probe that answered
// leaves `probes`, which ends its worker. Never blocks; whether any came.
bool take_probe_replies(std::vector<ShellMenuProbe>& probes, std::vector<ProbedMenu>& read);

}  // namespace quorin::ui
