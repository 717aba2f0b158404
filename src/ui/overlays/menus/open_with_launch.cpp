/*
 * Turns a chosen Open With row into at most one launcher call that carries all the targets, and
 * supplies the text for a failed start. The two functions share no state, so the caller passes the
 * same record to both.
 */
#include "ui/overlays/menus/open_with_launch.h"

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"

namespace quorin::ui {

namespace {

OpenWithRun launched(const std::string& app, const std::vector<std::string>& targets, const OpenWithLauncher& launch) {
  return launch(app, targets) ? OpenWithRun::started : OpenWithRun::failed;
}

}  // namespace

OpenWithRun run_open_with(const MenuOpenWith& record, const std::vector<std::string>& targets,
                          const OpenWithLauncher& launch) {
  if (targets.empty() || !launch) return OpenWithRun::nothing;
  if (const auto* app = std::get_if<open_with::Application>(&record)) return launched(app->path, targets, launch);
  // A pin without a program falls through to `nothing`, so it does not count as a failed start.
  if (const auto* pin = std::get_if<open_with::Pinned>(&record); pin && !pin->program.empty()) {
    return launched(pin->program, targets, launch);
  }
  return OpenWithRun::nothing;
}

std::string open_with_failure_message(const MenuOpenWith& record) {
  std::string name;
  if (const auto* app = std::get_if<open_with::Application>(&record)) name = app->label;
  if (const auto* pin = std::get_if<open_with::Pinned>(&record)) name = pin->label;
  return i18n::fill_placeholder(i18n::tr(i18n::TextId::toast_usercmd_failed), "name", name);
}

}  // namespace quorin::ui
