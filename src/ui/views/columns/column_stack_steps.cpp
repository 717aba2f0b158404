/*
 * Runs each model step inside with_view_following, handing it the tab and the step as a lambda and
 * returning what comes back; the breadcrumb step hands over the tab context too.
 */
#include "ui/views/columns/column_stack_steps.h"

#include <utility>

#include "fs/tabs/column_view.h"
#include "fs/tabs/tab_title.h"
#include "ui/views/file_view/follow_model_changes.h"

namespace quorin::ui {

std::optional<fs::ChildLoadRequest> open_in_column(Tab& tab, std::size_t i, std::string path, bool open_new_column) {
  // The path is moved out inside the lambda, so the step can run only once.
  return with_view_following(tab, [&] { return fs::open_in_column(tab, i, std::move(path), open_new_column); });
}

std::optional<fs::ChildLoadRequest> select_column_row(Tab& tab, std::size_t i, std::size_t row) {
  return with_view_following(tab, [&] { return fs::select_column_row(tab, i, row); });
}

void sync_column_stack(Tab& tab) {
  with_view_following(tab, [&] { fs::sync_column_stack(tab); });
}

bool sync_column_breadcrumb(Tab& tab, const TabContext& ctx) {
  return with_view_following(tab, ctx, [&] { return fs::sync_column_breadcrumb(tab); });
}

}  // namespace quorin::ui
