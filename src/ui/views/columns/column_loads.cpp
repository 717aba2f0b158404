/*
 * Passes the request on by move with the tab's load generation, or takes its path out of the
 * in-flight set.
 */
#include "ui/views/columns/column_loads.h"

#include <utility>

namespace quorin::ui {

void start_column_load(Tab& tab, std::optional<fs::ChildLoadRequest> request,
                       const ChildLoadStarter& start_child) {
  if (!request) return;
  if (start_child) {
    start_child(tab.load_generation, std::move(*request));
    return;
  }
  tab.child_loads_in_flight.erase(request->path);
}

}  // namespace quorin::ui
