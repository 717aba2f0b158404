#pragma once

#include <memory>

namespace quorin::ui {

struct PaletteState;
// Frees the palette where its type is known, so this header need not be.
struct PaletteStateDeleter {
  void operator()(PaletteState* state) const;
};
// Where a window keeps its palette: empty until the palette is first used.
using PaletteSlot = std::unique_ptr<PaletteState, PaletteStateDeleter>;

}  // namespace quorin::ui
