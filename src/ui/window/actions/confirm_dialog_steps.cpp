/*
 * Keeps the window's confirmation dialog and the steps waiting on it together in one UiState.
 * Opening stores a callback under a payload and shows the question; accepting or dismissing closes
 * the dialog and empties the list, and only accepting runs the callbacks. Both do nothing when no
 * dialog was there to close.
 */
#include "ui/window/actions/confirm_dialog_steps.h"

#include <algorithm>
#include <utility>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void open_confirm_dialog(UiState& state, ConfirmKind kind, std::string title, std::string body,
                         std::function<void(UiState&)> on_accept) {
  open_confirm_dialog(state, kind, confirm_payload_of(kind), std::move(title), std::move(body), std::move(on_accept));
}

void open_confirm_dialog(UiState& state, ConfirmKind kind, ConfirmPayload payload, std::string title,
                         std::string body, std::function<void(UiState&)> on_accept) {
  // A payload holds at most one step, so asking again drops its earlier callback even when the new
  // one is empty. Steps of other payloads keep waiting.
  std::erase_if(state.confirm_steps, [payload](const auto& step) { return step.first == payload; });
  if (on_accept) state.confirm_steps.emplace_back(payload, std::move(on_accept));
  show_confirm_dialog(state.confirm_dialog, kind, std::move(title), std::move(body));
}

bool accept_confirm_dialog(UiState& state) {
  if (!close_confirm_dialog(state.confirm_dialog)) return false;
  // Taken out first: a step may open another confirmation.
  auto pending = std::exchange(state.confirm_steps, {});
  // The list is in the order the questions were asked; sorting by payload makes the run order
  // follow the payload values instead.
  std::ranges::stable_sort(pending, {}, [](const auto& step) { return step.first; });
  for (auto& [payload, step] : pending) {
    if (step) step(state);
  }
  return true;
}

void confirm_delete_permanently(UiState& state, std::vector<std::string> paths,
                                std::function<void(const std::vector<std::string>&)> start) {
  if (paths.empty()) return;
  // The title needs the count, so it is built before the paths are moved into the callback below.
  std::string title = i18n::fill_placeholder(
      i18n::tr_plural(i18n::PluralTextId::confirm_delete_perm_title, paths.size()), "n", std::to_string(paths.size()));
  open_confirm_dialog(state, ConfirmKind::delete_permanently, std::move(title), {},
                      [paths = std::move(paths), start = std::move(start)](UiState&) {
                        if (start) start(paths);
                      });
}

bool dismiss_confirm_dialog(UiState& state) {
  if (!close_confirm_dialog(state.confirm_dialog)) return false;
  state.confirm_steps.clear();
  return true;
}

}  // namespace quorin::ui
