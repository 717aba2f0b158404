#pragma once

#include <optional>

#include "ui/views/gallery/stage_controls.h"
#include "ui/views/file_view/tab_hover.h"
#include "ui/window/hover/pane_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What a gallery's stage side buttons and floating strip show under a
// pane-local point.
struct GalleryHover {
  bool strip_button = false;  // the upper side button or its fanned-out sides
  bool info_button = false;   // the lower side button or its fanned-out sides
  ui::SideChooserHover chooser = ui::SideChooserHover::None;
  std::uint8_t side = 255;
  bool filmstrip = false;  // the floating strip, or the band it slides in from
  bool operator==(const GalleryHover&) const = default;
};
GalleryHover gallery_hover_at(const Pane& pane, const PanePoint& p);

// The stage's two side buttons of a gallery pane, pane-local; none when
// the pane shows no gallery or its stage is too small for them.
std::optional<StageButtons> gallery_stage_buttons_at(const Pane& pane, const PanePoint& p);

// Stores the gallery hovers of the pane under the pointer (none when it
// shows no gallery) and clears them on every other pane. True when one
// changed.
bool hover_gallery_controls(UiState& ui, std::uint32_t hit_pane_id, const GalleryHover& hover);

}  // namespace quorin::ui
