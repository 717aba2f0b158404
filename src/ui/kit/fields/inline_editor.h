#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// Where an inline editor sits: over a row whose top is `y` and whose height
// is `min_height`; an editor taller than the row grows equally above and
// below it.
struct InlineEditorBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float min_height = 0;
};

// The text field of a rename editor drawn over a list or the sidebar.
struct InlineEditor {
  text::TextField field;
  text::TextLayout placeholder;
  // What is being edited, as the owner defines it.
  std::array<std::uint64_t, 3> owner{};
  std::optional<InlineEditorBox> box;
  // Shown as a red outline; every edit clears it.
  bool error = false;
};

// An editor holding `text`, shown from its start, with no box yet.
InlineEditor new_inline_editor(std::array<std::uint64_t, 3> owner, std::string_view text, text::FontContext& fonts);
// Places the editor; with a box the field wraps to four lines at the box's
// width less 8 (re-shaped only when that changes by more than 0.5).
void set_inline_editor_box(InlineEditor& editor, std::optional<InlineEditorBox> box, text::FontContext& fonts);
// The editor's outer rectangle; none without a box.
std::optional<Rect> inline_editor_rect(const InlineEditor& editor);
// Where the input method's candidates go: a 1-px column at the text's start.
std::optional<Rect> inline_editor_ime_rect(const InlineEditor& editor);
// Whether a point lies on the editor (its outline inset 2 px at top and
// bottom, widened 2 px at the sides).
bool inline_editor_hit(const InlineEditor& editor, float px, float py);
// The window x where the editor's text starts.
std::optional<float> inline_editor_text_x(const InlineEditor& editor);

// The field's edits; each clears the error mark first.
bool inline_editor_insert(InlineEditor& editor, std::string_view s, text::FontContext& fonts);
bool inline_editor_backspace(InlineEditor& editor, text::FontContext& fonts);
bool inline_editor_delete(InlineEditor& editor, text::FontContext& fonts);

// Outline (danger while the error mark is set, else accent), fill and the
// focused field.
void draw_inline_editor(gpu::DrawList& list, const InlineEditor& editor, const store::ThemePalette& palette);
// Re-shapes the field and the placeholder after a font or language change.
void relayout_inline_editor(InlineEditor& editor, text::FontContext& fonts);

}  // namespace quorin::ui
