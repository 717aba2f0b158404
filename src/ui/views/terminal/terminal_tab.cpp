/*
 * Builds a terminal tab from an ordinary file tab at the terminal location by giving it a session.
 */
#include "ui/views/terminal/terminal_tab.h"

#include <memory>
#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/tab_title.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

Tab new_terminal_tab(const ui::TabContext& ctx, ShellProfile profile, std::string working_folder) {
  Tab tab = ui::build_file_tab(ctx, fs::terminal_location(), {});
  tab.terminal = std::make_unique<TerminalSession>(new_terminal_session(std::move(profile), std::move(working_folder)));
  // Done after the session is attached, because build_file_tab ran while the tab had none.
  update_tab_title(tab, ctx);
  tab.info_strip_hidden = true;
  return tab;
}

}  // namespace quorin::ui
