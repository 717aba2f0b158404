#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ops/naming/batch_rename_plan.h"
#include "text/editing/text_field.h"
#include "ui/kit/fields/inline_editor.h"
#include "text/text_layout.h"

namespace quorin::ui {

// A batch rename running on one pane: a pattern and its replacement typed
// into the bar above the pane's footer, a status line and two buttons.
struct BatchRenameSession {
  std::uint32_t pane_id = 0;
  std::uint64_t tab_id = 0;
  std::uint8_t focused_field = 0;  // 0 pattern, 1 replacement
  text::TextField pattern;
  text::TextField replacement;
  text::TextLayout pattern_placeholder;
  text::TextLayout replacement_placeholder;
  bool pattern_error = false;  // the pattern does not compile
  bool blocked = false;        // the new names clash or are not allowed
  bool has_changes = false;    // some name would change
  text::TextLayout status;
  std::array<text::TextLayout, 2> button_labels;
  // One row per item in selection order, found by old name.
  std::vector<ops::BatchRenameRow> rows;
  std::unordered_map<std::string, std::size_t> row_of_name;
  // Each row's new name shaped for the file views, parallel to `rows`.
  // Only rows a view shows are shaped (a frame step asks for them), and
  // again only when their name changed: a bar over thousands of items
  // recomputes on every keystroke.
  std::vector<text::TextLayout> previews;
  // A single row's own new name being typed.
  std::optional<InlineEditor> row_editor;
  // The old name of the row a press handed to the bar: its editor opens
  // with the next frame, which has the fonts to shape it.
  std::optional<std::string> row_edit_request;
  ops::BatchRenameCounts counts;
  // What the rows were last taken from: the tab's selection, its cursor
  // (the item taken without a selection), its view generation and entry
  // count. A frame whose tab still matches them leaves the rows alone.
  struct Source {
    std::set<std::string, std::less<>> selection;
    std::optional<std::string> cursor;
    std::uint64_t layout_generation = 0;
    std::size_t entry_count = 0;
    bool operator==(const Source&) const = default;
  };
  Source source;
};

// The element of the rename bar under the pointer.
enum class RenameBarElement : std::uint8_t {
  Pattern = 0,
  Replacement = 1,
  FirstButton = 2,
  SecondButton = 3,
  None = 255,
};
struct RenameBarHover {
  std::uint32_t pane_id = 0;
  RenameBarElement element = RenameBarElement::None;
};

// The second button applies the rename: only with changes, a valid pattern
// and no blocking problem.
inline bool rename_apply_enabled(const BatchRenameSession& s) {
  return !s.pattern_error && !s.blocked && s.has_changes;
}

}  // namespace quorin::ui
