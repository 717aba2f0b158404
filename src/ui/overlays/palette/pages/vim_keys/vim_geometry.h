#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys_page.h"

namespace quorin::ui {

// The scope tab i (0-2) after the title; none before the texts are shaped.
std::optional<Rect> vim_scope_tab_rect(const VimKeysPage& page, const Rect& panel, std::size_t i);
// Where the rows start: under the filter, the off hint and the clash bar.
float vim_rows_top(const VimKeysPage& page, const Rect& panel);
// How many of the page's rows fit the panel from its first visible one.
std::size_t vim_rows_shown(const VimKeysPage& page, const Rect& panel);
// Whether the row at `index` is being recorded.
bool vim_row_recording(const VimKeysPage& page, std::size_t index);

// One shown row laid out.
struct VimRowLayout {
  std::size_t index = 0;  // in the page's rows
  Rect row;
  KeyRowButtons buttons;  // key rows: Default and Unbind/Yield; chord rows: Unbind shortcut
  bool yield = false;
  float keys_left = 0;  // the key display's (or chip's) left edge
  std::optional<Rect> peer;
};
// The n-th shown row; none past the rows or before the texts are shaped.
std::optional<VimRowLayout> vim_row_layout(const VimKeysPage& page, const Rect& panel, std::size_t n);

}  // namespace quorin::ui
