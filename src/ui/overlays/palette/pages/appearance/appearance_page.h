#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/pages/appearance/appearance_sliders.h"

namespace quorin::ui {

// The family chooser of the Appearance page. Position 0 of `names` is the
// empty choice (no family: the system default).
struct FontList {
  std::vector<std::string> names;
  std::vector<text::TextLayout> labels;  // one per name
  std::vector<std::size_t> filtered;     // positions in names, in display order
  std::size_t selected = 0;              // index into filtered
  std::size_t first_visible = 0;         // index into filtered
  bool reveal = false;
};

inline constexpr std::size_t kAppearanceRowCount = 10;
inline constexpr std::uint8_t kNoAppearanceDrag = 255;
// Rows 8 and 9 hold the two switches.
inline constexpr std::size_t kSubpixelRow = 8;
inline constexpr std::size_t kAnimationsRow = 9;

// The Appearance page: its shaped texts and view state. Every value lives in
// the settings.
struct AppearancePage {
  text::TextLayout title;
  text::TextLayout back;
  text::TextLayout reset;
  text::TextLayout filter_hint;
  std::array<text::TextLayout, kAppearanceRowCount> row_labels;
  text::TextLayout font_value;
  std::array<text::TextLayout, kAppearanceSliderCount> slider_values;
  std::optional<FontList> font_list;
  std::size_t selected_row = 0;
  std::uint8_t drag_kind = kNoAppearanceDrag;
  float drag_value = 0;
  float subpixel_knob = 0;
  float animations_knob = 0;
};

// A page shaped from the settings: row 0 selected, no drag, knobs at the
// switches' values, no font list.
AppearancePage build_appearance_page(text::FontContext& fonts);
// The same texts shaped anew (a font, scale or language change), keeping the
// selected row, the drag, the knobs and the font list (its labels re-shaped).
void reshape_appearance_page(AppearancePage& page, text::FontContext& fonts);
// The family label and the seven value labels follow the settings.
void refresh_appearance_values(AppearancePage& page, text::FontContext& fonts);
// The knobs ease toward their switches (at once with animations off); true
// while one moves.
bool animate_appearance_knobs(AppearancePage& page, float frame_time);

// The row of the page an item of the settings search selects: items 0-8
// rows 0-8, item 12 ("Animations") row 9; none for the rest.
std::optional<std::size_t> appearance_row_of_item(std::uint8_t page_item);

// The font list over the given families (any order, duplicates allowed):
// sorted by bytes, each once, the empty choice first; the configured family
// (or the empty choice) selected, 0 when it is not installed.
FontList build_font_list(std::vector<std::string> families, std::string_view configured);
void shape_font_list(FontList& list, text::FontContext& fonts);
// Filters by the typed text (every name in order when empty, else the
// fuzzy matches best first, the empty choice matched as "System
// Default"); the selection and scroll go back to the top.
void filter_font_list(FontList& list, std::string_view query);
// The family at a filtered index (the selection when none is given): the
// empty string for the empty choice; none when the index is out of range.
std::optional<std::string> font_list_choice(const FontList& list, std::optional<std::size_t> index);

}  // namespace quorin::ui
