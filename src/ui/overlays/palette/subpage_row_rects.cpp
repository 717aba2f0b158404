#include "ui/overlays/palette/subpage_row_rects.h"

namespace quorin::ui {

std::optional<Rect> commands_page_row_rect(const PaletteState& state, std::size_t n, const Rect& panel) {
  if (!state.page<CustomCommandsPage>()) return std::nullopt;
  return subpage_row_rect(state.page<CustomCommandsPage>()->list, n, panel);
}

}  // namespace quorin::ui
