#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/appearance/appearance_page.h"
#include "ui/overlays/palette/palette_geometry_rows.h"

namespace quorin::ui {

// The Appearance page's rectangles inside the palette panel; the page's
// layout takes them once a frame for painting and hit-testing.
Rect appearance_back_rect(const AppearancePage& page, const Rect& panel);
// Row r (0-9): 40 px from panel y + 60, inset 8.
Rect appearance_row_rect(const Rect& panel, std::size_t row);
// The switch of row 8 or 9.
Rect appearance_toggle_rect(const Rect& panel, std::size_t row);
Rect appearance_reset_rect(const AppearancePage& page, const Rect& panel);
// The widest row label, at least 96 px.
float appearance_label_column(const AppearancePage& page);

// A slider's row split into label, track and value, and its centre line;
// none while the font list is open.
struct AppearanceSliderRow {
  SliderRowLayout layout;
  float centre_y = 0;
};
std::optional<AppearanceSliderRow> appearance_slider_row(const AppearancePage& page, const Rect& panel,
                                                         AppearanceSliderKind kind);
// The 4-px track; none for a family with a single weight.
std::optional<Rect> appearance_slider_track(const AppearancePage& page, const Rect& panel,
                                            AppearanceSliderKind kind);
// The raw value under the pointer's x; none without a track.
std::optional<float> appearance_slider_value_at(const AppearancePage& page, const Rect& panel,
                                                AppearanceSliderKind kind, float px);

// Font list rows (28 px) that fit the panel.
std::size_t font_list_visible_rows(const Rect& panel);
Rect font_list_row_rect(const Rect& panel, std::size_t n);

}  // namespace quorin::ui
