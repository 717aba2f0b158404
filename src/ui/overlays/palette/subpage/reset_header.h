#pragma once

#include <optional>

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

struct PaletteState;
struct PalettePainter;

// The header of a page with "Back" at its left and a button that resets
// the page beside the close box, over the page's panel.
struct ResetHeader {
  Rect panel;
  Rect back;
  Rect reset;
};
// The element kinds its two buttons answer with.
struct ResetHeaderKinds {
  ElementKind back;
  ElementKind reset;
};

// What a point touches in the header band: the close box, Back, the reset
// button (while it takes presses) or the panel; none below the band.
std::optional<SettingsElement> reset_header_hit(const ResetHeader& header, ResetHeaderKinds kinds,
                                                bool reset_takes_press, float x, float y);

struct ResetHeaderTexts {
  const text::TextLayout& back;
  const text::TextLayout& title;
  const text::TextLayout& reset;
};
// Paints it; the reset button is dim while there is nothing to reset.
void paint_reset_header(const PalettePainter& painter, const PaletteState& state, const ResetHeader& header,
                        const ResetHeaderTexts& texts, ResetHeaderKinds kinds, bool reset_offered);

}  // namespace quorin::ui
