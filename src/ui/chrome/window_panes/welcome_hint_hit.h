#pragma once

#include <cstddef>
#include <optional>

#include "fs/tabs/file_tab.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/welcome_hints.h"

namespace quorin::ui {

// Where the start page's painter put its shortcut hints: the top of the
// first row, the distance between rows, a row's height and the page's
// centre line.
struct WelcomeHintLayout {
  float top = 0;
  float pitch = 0;
  float row_height = 0;
  float centre_x = 0;
};

// The start page's table in its area (below the pane's header, above its
// footer band): rows one and a half lines apart, the block set a little
// above the middle, the centre line halving the area. None when there is
// no row or no room.
std::optional<WelcomeHintLayout> welcome_table_layout(const Rect& area, std::size_t rows);

// The hint under (x, y): its row, from 20 px plus the action label's width
// left of the centre to 36 px plus the chord label's width right of it.
// The first hint hit wins.
std::optional<std::size_t> welcome_hint_at(const WelcomeHintLayout& layout, const ui::WelcomeHints& hints, float x,
                                           float y);

}  // namespace quorin::ui
