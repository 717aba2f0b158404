#pragma once

#include <optional>
#include <string_view>

#include "text/editing/text_field.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/text_input/text_focus_kind.h"

namespace quorin::ui {

struct InlineEditor;

// The inputs whose owners live outside the window state the routing reads
// (dialogs, the palette, the sidebar, the find bar, the activity panel,
// preview cards, the rename editors): whether each is open and focused, its
// field, its geometry and what it does after an edit. Every hook is pure, so
// a window says for each one what it does.
// The context menu's search, the pane filter boxes and the archive-password
// and hide-pattern dialogs are read from the window state directly.
class TextOwners {
 public:
  virtual ~TextOwners() = default;

  // Whether the kind's input is open and, for inputs with a focus of their
  // own (sidebar filter, activity search, find bar, preview password), has
  // it. Asked for every kind but the menu search and the pane filter.
  virtual bool takes_text(TextFocusKind kind) const = 0;
  // The field that takes the kind's edits while the input is open: for the
  // batch rename the focused one of its two fields, for the palette its
  // sub-page field when it has one, for the sidebar its open inline input.
  virtual text::TextField* field(TextFocusKind kind) = 0;
  // The item rename editor and the batch rename's row editor, while open.
  virtual InlineEditor* rename_editor() = 0;
  virtual InlineEditor* batch_rename_row_editor() = 0;
  // Whether the palette's field is a sub-page's field, not its query.
  virtual bool palette_sub_page_field() const = 0;

  // Follow-ups. The insert handlers put the text into their field (an empty
  // text deletes the selection) and react to it; each says whether the
  // field changed.
  virtual void batch_rename_recompute() = 0;
  virtual bool palette_query_input(std::string_view text) = 0;
  virtual void palette_reset_scroll_target() = 0;
  virtual void palette_query_changed() = 0;
  virtual bool sidebar_input_insert(std::string_view text) = 0;
  // After a deletion in the sidebar's open input: its owner reacts as to
  // typed text (the tag editor's colour follows its hex text).
  virtual void sidebar_input_edited() = 0;
  virtual bool sidebar_filter_insert(std::string_view text) = 0;
  virtual void sidebar_refilter() = 0;
  virtual bool find_bar_input(std::string_view text) = 0;
  virtual bool activity_search_input(std::string_view text) = 0;

  // Geometry, for a window of the given logical size: the window x where
  // the kind's text starts, and where the input method's candidates go (by
  // the kind's rule in ime_area.h over the owner's layout).
  virtual std::optional<float> field_text_x(TextFocusKind kind, float window_w, float window_h) const = 0;
  virtual std::optional<Rect> ime_area(TextFocusKind kind, float window_w, float window_h) const = 0;

  // Whether the sidebar holds the vim keyboard focus (the terminal of the
  // focused tab does not take text then).
  virtual bool sidebar_vim_focus() const = 0;
};

}  // namespace quorin::ui
