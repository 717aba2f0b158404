#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/views/panes/tab.h"
#include "store/menus/menu_kind.h"
#include "ui/overlays/menus/shell_menu_types.h"

namespace quorin::ui {

// A worker started only to learn which system items a menu kind has; no
// request is ever sent to it, and dropping it ends it.
struct ShellMenuProbe {
  store::MenuKind kind = store::MenuKind::files;
  ShellMenuLink link;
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

}  // namespace quorin::ui
