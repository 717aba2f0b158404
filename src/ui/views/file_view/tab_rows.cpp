/*
 * Changes a tab's rows, expanded folders or folder statistics through the folder model, each
 * inside with_view_following so that the view catches up before the caller gets the result.
 */
#include "ui/views/file_view/tab_rows.h"

#include "fs/rows/view_rows.h"
#include "fs/tabs/folder_stats.h"
#include "ui/views/file_view/follow_model_changes.h"

namespace quorin::ui {

void rebuild_and_relabel(Tab& tab, const TabContext& ctx, const base::Clock& clock) {
  with_view_following(tab, ctx, [&] { fs::rebuild_and_relabel(tab, ctx, clock); });
}

fs::ExpandResult toggle_expanded(Tab& tab, const TabContext& ctx, std::string_view folder, const base::Clock& clock) {
  return with_view_following(tab, ctx, [&] { return fs::toggle_expanded(tab, ctx, folder, clock); });
}

bool apply_folder_stats(Tab& tab, std::string_view path, std::size_t index_hint, const store::DirStats& stats,
                        const TabContext& ctx) {
  // The model step needs no context here; ctx serves only the view that follows.
  return with_view_following(tab, ctx, [&] { return fs::apply_folder_stats(tab, path, index_hint, stats); });
}

}  // namespace quorin::ui
