#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/color.h"
#include "store/themes/theme_tokens.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What a theme exchange the editor asks the window for does.
inline constexpr std::uint8_t kThemeCopy = 0;   // the active custom theme to the clipboard
inline constexpr std::uint8_t kThemePaste = 1;  // the clipboard's theme into the editor
inline constexpr std::uint8_t kThemeProbe = 2;  // offer the clipboard's theme when it is new

// A theme text found on the clipboard, offered for import: its tokens and
// how many colours it named.
struct ThemeCandidate {
  store::ThemeTokens tokens;
  std::size_t count = 0;
  bool operator==(const ThemeCandidate&) const = default;
};

// The colour scheme editor over the palette: the ten editable tokens of
// the active custom theme with their hex values, the colour being edited
// as hue, saturation and value, the colour the row had when it was chosen,
// how far its content is scrolled and the labels of its controls.
struct SchemeEditor {
  static constexpr std::size_t kRows = 10;
  std::array<text::TextLayout, kRows> token_names;
  std::array<text::TextLayout, kRows> token_hex;
  std::size_t selected = 0;
  float hue = 0, saturation = 0, value = 0;
  base::Color before{};
  float scroll_x = 0, scroll_y = 0;
  std::uint8_t scrollbar_drag = 2;  // 0 vertical, 1 horizontal, other none
  float scrollbar_grab = 0;         // where in the thumb the pointer holds it
  text::TextLayout apply, cancel, light_base, reset;
  // The five built-in themes the reset list offers, in its order.
  std::array<text::TextLayout, 5> base_names;
  // The theme exchange through the clipboard: the tokens an import loaded
  // (applied only by the Apply button), the theme text offered for import,
  // the offer the user dismissed, and the exchange the editor asks the
  // window to run after the event (0 copy, 1 paste, 2 look).
  std::optional<store::ThemeTokens> working;
  std::optional<ThemeCandidate> clipboard_candidate;
  std::optional<store::ThemeTokens> dismissed;
  std::optional<std::uint8_t> exchange_request;
  // The header: the title, the scheme's name and its three buttons, and the
  // clipboard banner's text and buttons.
  text::TextLayout title, name, delete_label, export_label, import_label;
  text::TextLayout banner_text, banner_import, banner_dismiss;
  // What a press on the colour square (0) or the hue strip (1) drags; 2 none.
  std::uint8_t drag_part = 2;
  // The query field holds the scheme's new name until the next hex display.
  bool pending_rename = false;
};

// The editor on the active custom theme, its first row selected.
SchemeEditor new_scheme_editor(text::FontContext& fonts);
// Shapes every label again (a new language or font).
void reshape_scheme_editor(SchemeEditor& editor, text::FontContext& fonts);
// Row `row` (0-9) becomes the selected one: its colour is the one edited
// and the one kept as before. Rows past 9 are ignored.
void select_scheme_token(SchemeEditor& editor, std::size_t row);
// The colour of a row, from the active custom theme; a row past 9 is an
// internal fault.
base::Color scheme_row_colour(std::size_t row);

struct SchemeScrollbar {
  Rect track;
  Rect thumb;
};

// Every rectangle of the editor's scrolling content inside the palette's
// panel, used alike by painting and hit-testing.
struct SchemeEditorLayout {
  Rect viewport;
  float content_x = 0, content_y = 0;  // the viewport's corner less the scroll
  float list_width = 0, row_height = 0;
  Rect square;  // square: width == height
  Rect hue_strip;
  Rect now_swatch, before_swatch;
  Rect apply, cancel;
  Rect light_base, reset;
  std::optional<SchemeScrollbar> vertical, horizontal;
  // How far the content scrolls each way: its size less the viewport's.
  float scroll_room_x = 0, scroll_room_y = 0;
};
SchemeEditorLayout scheme_editor_layout(const SchemeEditor& editor, const Rect& panel);

// A press on a scrollbar (0 vertical, 1 horizontal) starts dragging it,
// held where the pointer is in the thumb, or by its middle when the press
// is on the track. Nothing while that bar is not shown.
void begin_scheme_scroll_drag(SchemeEditor& editor, const SchemeEditorLayout& layout, std::uint8_t bar, float x,
                              float y);
// The dragged bar follows the pointer: the thumb's grab point stays under
// it within the track. A change under 0.01 px is ignored. True when the
// content moved.
bool drag_scheme_scroll(SchemeEditor& editor, const SchemeEditorLayout& layout, float x, float y);

// The row above the content: the title, the name box and the buttons
// "Delete scheme", "Export", "Import"; under it the clipboard banner with
// its two buttons while a theme text is offered.
struct SchemeHeaderLayout {
  Rect title;
  Rect name;
  Rect delete_button, export_button, import_button;
  std::optional<Rect> banner, banner_import, banner_dismiss;
};
SchemeHeaderLayout scheme_header_layout(const SchemeEditor& editor, const Rect& panel);

// The name a custom scheme is listed under: its own when it holds more
// than white space, else "Custom" and its number.
std::string custom_scheme_name(std::size_t index);
// The colour the editor's hue, saturation and value make.
base::Color scheme_editor_colour(const SchemeEditor& editor);
// The drags: the hue from the strip (top 0°, bottom 360°), saturation and
// value from the square, each clamped to its range.
void drag_scheme_colour(SchemeEditor& editor, const SchemeEditorLayout& layout, float x, float y);

// The reset list under the "Reset to Theme" row: as wide as the row but at
// least 180 px, five 32-px rows at most, placed like the palette's other
// drop-downs.
Rect scheme_reset_list_rect(const SchemeEditorLayout& layout, float window_height);
// Its rows in order, as built-in palette kinds.
inline constexpr std::array<std::uint8_t, 5> kSchemeResetKinds = {0, 2, 3, 1, 4};
// The row of the active theme in that list; none for a custom theme.
std::optional<std::size_t> scheme_reset_current_row(std::uint8_t active_kind);

}  // namespace quorin::ui
