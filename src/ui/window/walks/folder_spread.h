#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The folder whose pictures a pane peeks at: its pane, the tab, what is
// peeked (a row, or the info panel's item) and how many pictures the
// window knows of it.
struct PeekFolder {
  std::uint32_t pane_id = 0;
  const Tab* tab = nullptr;
  std::uint64_t target = 0;
  std::size_t count = 0;
};

// The first pane in tree order whose active tab's current item is a real
// folder with at least `minimum` known pictures. The current item is the
// one under the pointer in the icons and gallery views; with `lists`, also
// the cursor item of a details list the pointer is over while its panel
// shows (peeked as the panel's item).
std::optional<PeekFolder> first_peek_folder(const UiState& ui, std::size_t minimum, bool lists);

}  // namespace quorin::ui
