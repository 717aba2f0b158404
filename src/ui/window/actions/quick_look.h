#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// What a quick look at items asks for: the previewable items, the current
// one's position among them and the on-screen rectangle of its name.
struct QuickLookItems {
  std::vector<std::string> items;
  std::size_t index = 0;
  std::optional<Rect> rect;
};

// The paths without empty ones, volume roots, places inside archives and
// Trash items; none when nothing is left. The current item is the first
// kept path equal to `current` (else the first).
std::optional<QuickLookItems> quick_look_items(const UiState& ui, const std::vector<std::string>& paths,
                                               std::optional<std::string_view> current, const PaneLayout& layout);

// This desktop has no system preview panel: a request ends in a log line on
// "quorin::app::mac_quicklook"; the program's own preview shows files.
// Gives the line written (none when nothing was previewable).
std::optional<std::string> request_quick_look(const std::optional<QuickLookItems>& request);

}  // namespace quorin::ui
