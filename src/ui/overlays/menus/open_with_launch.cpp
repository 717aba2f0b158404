#include "ui/overlays/menus/open_with_launch.h"

namespace quorin::ui {

bool run_open_with(const MenuOpenWith& record, const std::vector<std::string>& targets,
                   const OpenWithLauncher& launch) {
  if (targets.empty() || !launch) return false;
  if (const auto* app = std::get_if<open_with::Application>(&record)) {
    launch(app->path, targets);
    return true;
  }
  if (const auto* pin = std::get_if<open_with::Pinned>(&record); pin && !pin->program.empty()) {
    launch(pin->program, targets);
    return true;
  }
  return false;
}

}  // namespace quorin::ui
