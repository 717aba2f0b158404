#include "ui/overlays/palette/subpage_row_rects.h"

namespace quorin::ui {

std::optional<Rect> visibility_page_row_rect(const PaletteState& state, std::size_t n, const Rect& panel) {
  if (!state.page<VisibilityPage>()) return std::nullopt;
  return subpage_row_rect(state.page<VisibilityPage>()->list, n, panel);
}

}  // namespace quorin::ui
