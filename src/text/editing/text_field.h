#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text/text_layout.h"

namespace quorin::text {

class FontContext;

enum class FieldWrap : std::uint8_t {
  single_line = 0,  // one line that scrolls sideways
  wrapped = 1,      // lines wrapped to a width, a fixed number of them shown
};

// Where `move_caret` takes the caret.
enum class CaretMove : std::uint8_t { left = 0, right = 1, home = 2, end = 3 };

// A size and line height a field is shaped at instead of the UI font's.
struct FieldFont {
  float size = 0;
  float line_height = 0;
};

// The state of an editable text, without its copy and wipe rules (see
// TextField).
struct TextFieldState {
  FieldWrap wrap = FieldWrap::single_line;
  std::size_t rows = 0;    // wrapped: lines shown (at least 1 is used)
  float wrap_width = 0;    // wrapped: the width lines wrap at (at least 1 is used)
  TextLayout layout;       // of `display`
  std::string text;        // the committed content, UTF-8
  std::string preedit;     // the input method's composition, empty when none
  // What is shaped and drawn: the text before the caret, the preedit, the
  // text after it. A secret field shows one U+2022 per character instead.
  std::string display;
  std::size_t caret = 0;   // byte index into text, on a character boundary
  std::size_t anchor = 0;  // the other end of the selection
  std::optional<FieldFont> font_override;
  // What painting keeps between frames (it reads the field as it is and
  // changes nothing else): the first shown line (wrapped), how far the text
  // is shifted left (single line), and the centre y of the first shown line
  // in the last paint (wrapped; hit testing uses it).
  mutable std::size_t first_line = 0;
  mutable float scroll_x = 0;
  mutable float text_top = 0;
  // While set the field shows the start of its text; every edit and caret
  // move clears it.
  bool view_at_start = false;
  // Set by a click into the field: pointer moves then extend the selection.
  // Cleared with the flag above by clear_text_field.
  bool pointer_selecting = false;
  // A password: shown as bullets, never copied, composed or kept in freed
  // memory (see TextField).
  bool secret = false;
};

// The one editable text of the program: every search box, filter box,
// dialog input and rename editor holds one. Edits change the model and
// re-shape the display text at once; painting reads it.
//
// A secret field's text and preedit are zeroed wherever they leave memory:
// when the field is cleared, moved from or destroyed, and when an edit moves
// or outgrows their buffers.
struct TextField : TextFieldState {
  TextField() = default;
  TextField(const TextField&) = default;
  TextField& operator=(const TextField& other);
  TextField(TextField&& other) noexcept;
  TextField& operator=(TextField&& other) noexcept;
  ~TextField();
};

// An empty single-line field, its empty text shaped.
TextField new_text_field(FontContext& fonts);
// An empty secret field.
TextField new_secret_text_field(FontContext& fonts);

// Empties text and preedit (zeroing them), clears both flags, puts caret,
// anchor, scroll and first line at 0, and leaves the layout empty.
void clear_text_field(TextField& field);

// (start, end) of the selection: only without a preedit and with anchor
// and caret apart.
std::optional<std::pair<std::size_t, std::size_t>> selection(const TextField& field);
// The selected text; none without a selection and always for a secret field.
std::optional<std::string> selected_text(const TextField& field);
// Removes the selection; caret and anchor go to its start. False without a
// selection. Does not re-shape.
bool delete_selection(TextField& field);

// Typed, pasted or committed text: bytes that are not UTF-8 become U+FFFD,
// control characters (C0, DEL, C1; tab and newline too) are dropped, the
// selection is replaced and the preedit ends. False when nothing changed.
bool insert_text(TextField& field, std::string_view s, FontContext& fonts);
// The selection, else the character before the caret. False at the start
// with no selection.
bool text_field_backspace(TextField& field, FontContext& fonts);
// The selection, else the character after the caret. False at the end with
// no selection.
bool text_field_delete(TextField& field, FontContext& fonts);
// Caret keys; nothing while a preedit exists. With `extend` the anchor
// stays. Does not re-shape.
void move_caret(TextField& field, CaretMove direction, bool extend);
// Anchor at the start, caret at the end, the view at the start.
void select_all_text(TextField& field);
// The input method's composition; a new one replaces the selection. A
// secret field takes none.
void set_preedit(TextField& field, std::string_view text, FontContext& fonts);
void clear_preedit(TextField& field, FontContext& fonts);
// Shapes the field at this size from now on; nothing when an override
// within 0.5 of both values is set already.
void set_font_override(TextField& field, float size, float line_height, FontContext& fonts);
// Rebuilds the display text and shapes it: wrapped to max(wrap width, 1),
// or as one line at most 4096 px wide.
void relayout_text_field(TextField& field, FontContext& fonts);

// Geometry. Display indices are byte indices into `display`.
// The display index a text index is shown at (past the preedit when it
// lies after the caret; counted in bullets in a secret field).
std::size_t display_index_of(const TextField& field, std::size_t text_index);
// The text index a display index stands for: inside the preedit the
// caret, in a secret field the character the bullet stands for.
std::size_t text_index_of(const TextField& field, std::size_t display_index);
// The laid-out line and x of a display index: the first glyph whose
// cluster starts at or after it, else the end of the last glyph.
std::pair<std::size_t, float> line_and_x_of_index(const TextLayout& layout, std::size_t index);
float x_of_index(const TextLayout& layout, std::size_t index);
// x of the caret's display position (after the preedit).
float caret_x(const TextField& field);
// The caret's x as shown: caret_x less the scroll, never below 0.
float caret_view_x(const TextField& field);
// The display index at a point of the field (x from the text's start, y in
// the coordinates of the last paint).
std::size_t index_at(const TextField& field, float x, float y);
// index_at mapped back to the text.
std::size_t text_index_at(const TextField& field, float x, float y);
// The distance between the tops of the first two laid-out lines; 0 with
// fewer.
float line_pitch(const TextField& field);
// Wrapped: min(max(rows, 1), laid-out lines); single line: 1.
std::size_t shown_rows(const TextField& field);

}  // namespace quorin::text
