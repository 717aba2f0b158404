#pragma once

#include "ui/views/file_view/tab_context.h"
#include "text/editing/text_field.h"
#include "text/font_context.h"
#include "ui/kit/text_input/text_focus_kind.h"
#include "ui/kit/text_input/text_owners.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the text routing of one window works on.
struct TextRouting {
  UiState& ui;
  TextOwners& owners;
  text::FontContext& fonts;
  const ui::TabContext& tabs;
};

// Which input owns the text focus, by a fixed priority: the batch-rename
// dialog, the rename editor, the archive-password and hide-pattern dialogs,
// the folder picker (its filter box or nothing), the bookmark form, the
// bookmarks pop-up, the context menu (nothing while its type-to-search is
// off), the palette, a pane's filter box, the sidebar's editors, its
// filter, the activity search, the find bar, the preview password and the
// page field.
TextFocusKind text_focus_kind(const UiState& ui, const TextOwners& owners);

// The field that receives the kind's edits; none when that input is not open.
text::TextField* focused_text_field(const TextRouting& r, TextFocusKind kind);
// The field of kinds 0 to 5 holds a composition (the key handler asks only
// for these).
bool focused_field_composing(const TextRouting& r, TextFocusKind kind);

// Who takes typed text: a field, else the focused tab's terminal while its
// shell runs, else nobody.
struct TextInputOwner {
  TextFocusKind field = TextFocusKind::None;
  bool terminal = false;

  bool operator==(const TextInputOwner&) const = default;
};
// No field takes the text: nobody while the context menu or the vim key
// reference is up or the sidebar holds the vim focus.
TextInputOwner focused_text_input(const UiState& ui, const TextOwners& owners);
// The inputs that hold a password (the archive's and a preview's): they
// give nothing to copy or cut and never compose, whatever their field says.
bool password_input(TextFocusKind kind);
// The input method is on: some input takes text and it is not a password.
bool ime_wanted(const TextRouting& r);

}  // namespace quorin::ui
