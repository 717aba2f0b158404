/*
 * Maps a menu item's id to a small request of numbers and later carries that request out on the
 * sidebar's filter hits. The first function only builds the value; the second takes it from
 * ui.pending_local_open, turns the numbers back into a mode and a parent flag, and calls
 * open_filter_hit.
 */
#include "ui/window/actions/local_open_request.h"

#include <utility>

#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

std::optional<LocalOpenRequest> local_open_request_for(std::string_view id, std::optional<std::size_t> row,
                                                       bool focus_new_tab) {
  const auto new_tab = static_cast<std::uint8_t>(focus_new_tab ? TabOpenMode::Activated : TabOpenMode::Background);
  constexpr auto in_place = static_cast<std::uint8_t>(TabOpenMode::InPlace);
  LocalOpenRequest request;
  if (id == "local_open_here") {
    request = {.which = 0, .where = in_place};
  } else if (id == "local_open_new_tab") {
    request = {.which = 0, .where = new_tab};
  } else if (id == "local_open_parent") {
    request = {.which = 1, .where = in_place};
  } else if (id == "local_open_parent_new_tab") {
    request = {.which = 1, .where = new_tab};
  } else {
    return std::nullopt;
  }
  // The id is judged before the row, so an unknown id gives nullopt while a known id without a row
  // gives a default request.
  if (!row) return LocalOpenRequest{};
  request.row = *row;
  return request;
}

bool take_local_open_request(UiState& ui, const ui::TabContext& ctx) {
  // The pending request is reset before it is looked at, so one request is carried out at most
  // once.
  const LocalOpenRequest request = std::exchange(ui.pending_local_open, LocalOpenRequest{});
  if (request.which > 1) return false;
  // A number outside the modes falls back to InPlace: 2 is cast as it is, 7 becomes InPlace.
  const auto where = request.where <= 2 ? static_cast<TabOpenMode>(request.where) : TabOpenMode::InPlace;
  return open_filter_hit(ui, ctx, static_cast<std::size_t>(request.row), where, request.which == 1);
}

}  // namespace quorin::ui
