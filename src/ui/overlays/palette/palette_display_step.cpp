#include "ui/overlays/palette/palette_display_step.h"

#include <algorithm>

#include "store/settings/display_scale.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_values.h"

namespace quorin::ui {

namespace {

// The catalogue row "Reset display scale", listed only for a display with
// a scale of its own.
constexpr std::uint8_t kDisplayScaleResetId = 3;

}  // namespace

bool lists_display_scale_reset(const PaletteState& state) {
  return std::ranges::any_of(state.entries,
                             [](const PaletteEntry& e) { return e.kind != 0 && e.id == kDisplayScaleResetId; });
}

void follow_palette_display(PaletteState& state, text::FontContext& fonts, std::uint32_t display_hz) {
  if (state.display_hz != display_hz) {
    state.display_hz = display_hz;
    shape_frame_rate_options(state, fonts);
  }
  if (state.initialised && lists_display_scale_reset(state) != store::has_display_scale()) {
    rebuild_settings_entries(state, fonts);
  }
}

}  // namespace quorin::ui
