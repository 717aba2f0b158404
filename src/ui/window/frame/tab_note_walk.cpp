/*
 * Turns notes delivered to tabs as text into shaped layouts and clears the note and dot of the tab
 * each pane has active.
 */
#include "ui/window/frame/tab_note_walk.h"

#include <memory>
#include <optional>
#include <utility>

#include "ui/chrome/tabs/tab_note_text.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

bool shape_tab_notices(PaneNode& root, text::FontContext& fonts) {
  bool changed = false;
  walk_panes(root, [&](Pane& pane) {
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      TabNotes& notes = pane.tabs[i].notes;
      // The exchange empties `pending`, so a note is shaped once and not again on the next pass.
      if (std::optional<PendingTabNote> note = std::exchange(notes.pending, std::nullopt)) {
        notes.shown = std::make_shared<const text::TextLayout>(shape_tab_note(fonts, note->text, note->width));
        changed = true;
      }
      // Follows the shaping, so a note arriving on the active tab is shaped and dropped in the
      // same pass, and the result is still true.
      if (i == pane.active && (notes.unseen || notes.shown)) {
        notes.unseen = false;
        notes.shown.reset();
        changed = true;
      }
    }
  });
  return changed;
}

}  // namespace quorin::ui
