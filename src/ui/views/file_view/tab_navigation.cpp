/*
 * Moves a tab or lists it again by running the folder model's step of the same name inside
 * with_view_following, which then brings the view in line. View state is not touched here
 * directly, and a step's result passes through to the caller.
 */
#include "ui/views/file_view/tab_navigation.h"

#include "fs/tabs/navigation.h"
#include "fs/tabs/parent_folder.h"
#include "fs/tabs/refresh_in_place.h"
#include "ui/views/file_view/follow_model_changes.h"

namespace quorin::ui {

void navigate_to(Tab& tab, const TabContext& ctx, std::string_view location, const base::Clock& clock) {
  // The fs:: qualifier is essential in these lambdas: without it the call would choose the
  // function in this namespace, which matches Tab exactly, and recurse without end. The clock is
  // passed on so that a caller's own clock reaches the model.
  with_view_following(tab, ctx, [&] { fs::navigate_to(tab, ctx, location, clock); });
}

void enter_folder(Tab& tab, const TabContext& ctx, std::string_view location, const base::Clock& clock) {
  with_view_following(tab, ctx, [&] { fs::enter_folder(tab, ctx, location, clock); });
}

bool tab_go_back(Tab& tab, const TabContext& ctx, const base::Clock& clock) {
  return with_view_following(tab, ctx, [&] { return fs::tab_go_back(tab, ctx, clock); });
}

bool tab_go_forward(Tab& tab, const TabContext& ctx, const base::Clock& clock) {
  return with_view_following(tab, ctx, [&] { return fs::tab_go_forward(tab, ctx, clock); });
}

bool navigate_history_to(Tab& tab, const TabContext& ctx, std::size_t index, const base::Clock& clock) {
  return with_view_following(tab, ctx, [&] { return fs::navigate_history_to(tab, ctx, index, clock); });
}

bool go_to_parent_folder(Tab& tab, const TabContext& ctx, const base::Clock& clock) {
  return with_view_following(tab, ctx, [&] { return fs::go_to_parent_folder(tab, ctx, clock); });
}

void restart_listing(Tab& tab, const TabContext& ctx, const base::Clock& clock) {
  with_view_following(tab, ctx, [&] { fs::restart_listing(tab, ctx, clock); });
}

std::vector<std::size_t> refresh_in_place(Tab& tab, const TabContext& ctx) {
  return with_view_following(tab, ctx, [&] { return fs::refresh_in_place(tab, ctx); });
}

std::vector<std::size_t> finish_refresh(Tab& tab, const TabContext& ctx, fs::DirListing listing) {
  // The lambda captures the listing by reference and moves from it, so it must run just once and
  // before this function returns.
  return with_view_following(tab, ctx, [&] { return fs::finish_refresh(tab, ctx, std::move(listing)); });
}

}  // namespace quorin::ui
