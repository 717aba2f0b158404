/*
 * Winds down a tab taken by value: cancels its loads, then lets go of its preview and terminal
 * before the rest is destroyed.
 */
#include "ui/views/file_view/drop_file_tab.h"

#include <map>
#include <utility>

namespace quorin::ui {

void drop_file_tab(Tab tab) {
  tab.cancel_flag.cancel();
  auto loads = std::exchange(tab.child_loads_in_flight, {});
  for (auto& [folder, token] : loads) token.cancel();
  tab.preview.reset();
  tab.terminal.reset();
}

}  // namespace quorin::ui
