#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/overlays/palette/pages/page_input.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct PalettePainter;

std::optional<SubpageInput> subpage_input(const PaletteState& state);

// Where the rows of a page that always shows its input start.
float input_page_content_top(float panel_y);
// The input's box; none on a page without one.
std::optional<Rect> subpage_input_rect(const PaletteState& state, const Rect& panel);
bool subpage_input_hit(const PaletteState& state, const Rect& panel, float x, float y);

// The titles of the pages are `subpage_title` (palette_commands.h).

// The filter box of the open page (nothing without one): a pill field, the
// magnifier and the query field with the page's placeholder shaped into
// `placeholder`.
void draw_subpage_input(const PalettePainter& painter, const PaletteState& state, const Rect& panel,
                        const text::TextLayout* placeholder, bool focused);

}  // namespace quorin::ui
