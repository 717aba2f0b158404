/*
 * Places, edits and draws a text field that floats over a row while something is renamed. The
 * owner creates the editor, then gives it a box; until then it has no rectangle, takes no hits and
 * draws nothing. The rectangle is worked out afresh from the box and the number of shown rows, and
 * hit testing, input-method placement and painting all start from it, so they agree as the text
 * grows. Edits go through the field and drop the error mark.
 */
#include "ui/kit/fields/inline_editor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gpu/shapes.h"
#include "text/shape_text.h"
#include "ui/kit/fields/text_field_paint.h"

namespace quorin::ui {
namespace {

constexpr std::size_t kEditorRows = 4;
constexpr float kMinEditorHeight = 22.0F;

std::uint16_t glyph_size_of(const text::TextField& field) {
  const float size = field.font_override ? field.font_override->size : text::ui_font_size();
  // Rounded and clamped to what 16 bits hold, since converting a float outside that range is
  // undefined.
  return static_cast<std::uint16_t>(std::clamp(std::round(size), 0.0F, 65535.0F));
}

}  // namespace

InlineEditor new_inline_editor(std::array<std::uint64_t, 3> owner, std::string_view text, text::FontContext& fonts) {
  InlineEditor editor{.field = text::new_text_field(fonts), .placeholder = {}, .owner = owner, .box = std::nullopt,
                      .error = false};
  text::insert_text(editor.field, text, fonts);
  // Set after the insert: while this flag is up, painting starts at the first line and doesn't
  // follow the caret.
  editor.field.view_at_start = true;
  editor.field.first_line = 0;
  return editor;
}

void set_inline_editor_box(InlineEditor& editor, std::optional<InlineEditorBox> box, text::FontContext& fonts) {
  // The box is stored even when the wrap width is unchanged, so the editor follows a scrolling row
  // without shaping its text again.
  editor.box = box;
  if (!box) return;
  text::TextField& field = editor.field;
  // Takes off the 4 px margin on each side that drawing uses, so a box 200 wide wraps at 192; the
  // floor of 1 keeps the width positive in a tiny box.
  const float width = std::max(1.0F, box->width - 8.0F);
  const bool changed = field.wrap != text::FieldWrap::wrapped || field.rows != kEditorRows ||
                       std::abs(field.wrap_width - width) > 0.5F;
  if (!changed) return;
  field.wrap = text::FieldWrap::wrapped;
  field.rows = kEditorRows;
  field.wrap_width = width;
  // New wrapping changes what each line holds, so an old first line would point at other text.
  field.first_line = 0;
  text::relayout_text_field(field, fonts);
}

std::optional<Rect> inline_editor_rect(const InlineEditor& editor) {
  if (!editor.box) return std::nullopt;
  const InlineEditorBox& b = *editor.box;
  const float rows = static_cast<float>(text::shown_rows(editor.field));
  // The first row takes the largest of three minimums and each further row adds one line pitch.
  // With min_height 20, a line height and pitch of 18 and three rows, that is 22 + 36 = 58.
  const float h = std::max({b.min_height, text::ui_line_height(), kMinEditorHeight}) +
                  text::line_pitch(editor.field) * std::max(0.0F, rows - 1.0F);
  // Half of the extra height goes above the row: for a row at y 100 and 20 high, a height of 58
  // starts at 81 and stays centred on 110.
  return Rect{b.x, b.y - (h - b.min_height) / 2.0F, b.width, h};
}

std::optional<Rect> inline_editor_ime_rect(const InlineEditor& editor) {
  const auto r = inline_editor_rect(editor);
  if (!r) return std::nullopt;
  return Rect{r->x + 4.0F, r->y, 1.0F, r->height};
}

bool inline_editor_hit(const InlineEditor& editor, float px, float py) {
  const auto r = inline_editor_rect(editor);
  // These bounds match the outline drawn below; the right and bottom edges are exclusive.
  return r && px >= r->x - 2.0F && py >= r->y + 2.0F && px < r->x + r->width + 2.0F && py < r->y + r->height - 2.0F;
}

std::optional<float> inline_editor_text_x(const InlineEditor& editor) {
  if (!editor.box) return std::nullopt;
  return editor.box->x + 4.0F;
}

bool inline_editor_insert(InlineEditor& editor, std::string_view s, text::FontContext& fonts) {
  // The mark is cleared even if the field then reports no change.
  editor.error = false;
  return text::insert_text(editor.field, s, fonts);
}

bool inline_editor_backspace(InlineEditor& editor, text::FontContext& fonts) {
  editor.error = false;
  return text::text_field_backspace(editor.field, fonts);
}

bool inline_editor_delete(InlineEditor& editor, text::FontContext& fonts) {
  editor.error = false;
  return text::text_field_delete(editor.field, fonts);
}

void draw_inline_editor(gpu::DrawList& list, const InlineEditor& editor, const store::ThemePalette& palette) {
  const auto r = inline_editor_rect(editor);
  if (!r) return;
  using PaletteRole = store::PaletteEntry;
  const gpu::Color outline = editor.error ? palette[PaletteRole::danger] : palette[PaletteRole::accent];
  // The outline is a filled shape, and the fill drawn over it is 1 px smaller on each side, which
  // leaves a 1 px ring. The order of the two matters.
  list.rects.push_back(gpu::rect_instance(outline, r->x - 2.0F, r->y + 2.0F, r->width + 4.0F, r->height - 4.0F, 4));
  list.rects.push_back(gpu::rect_instance(palette[PaletteRole::bg_float], r->x - 1.0F, r->y + 3.0F, r->width + 2.0F,
                                          r->height - 6.0F, 3));
  draw_text_field(list, editor.field,
                  TextFieldPaint{.text_color = palette[PaletteRole::on_accent_text],
                                 .placeholder_color = palette[PaletteRole::text_2],
                                 .selection_color = palette[PaletteRole::accent_wash],
                                 .x = r->x + 4.0F,
                                 .centre_y = r->y + r->height / 2.0F,
                                 .width = r->width - 8.0F,
                                 .opacity = 1.0F,
                                 .placeholder = &editor.placeholder,
                                 .ellipsis = nullptr,
                                 .glyph_size = glyph_size_of(editor.field),
                                 .focused = true});
}

void relayout_inline_editor(InlineEditor& editor, text::FontContext& fonts) {
  text::relayout_text_field(editor.field, fonts);
  // The placeholder is shaped from the text it already holds, so the owner needn't supply it
  // again.
  editor.placeholder = text::shape_ui_label(fonts, editor.placeholder.text);
}

}  // namespace quorin::ui
