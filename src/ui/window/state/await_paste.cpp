/*
 * Draws a new token, stores it as the awaited one and returns it.
 */
#include "ui/window/state/await_paste.h"

#include "ops/jobs/finished_transfers.h"

namespace quorin::ui {

std::uint64_t await_paste(UiState& ui) {
  const std::uint64_t token = ops::new_selection_token();
  ui.pastes.awaited = token;
  return token;
}

}  // namespace quorin::ui
