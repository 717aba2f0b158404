#pragma once

#include <cstdint>

namespace quorin::ui {

// Which of a gallery's two side choosers is being dragged towards another
// side: the thumbnail strip's or the details panel's.
enum class ChooserDragKind : std::uint8_t { None = 0, Strip = 1, Details = 2 };

// A gallery tab's chooser drag: the chooser under way and the side its
// region would move to when released now (255 until the drag has one).
struct ChooserDrag {
  ChooserDragKind kind = ChooserDragKind::None;
  std::uint8_t target = 255;
  bool operator==(const ChooserDrag&) const = default;
};

}  // namespace quorin::ui
