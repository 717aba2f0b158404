/*
 * Queues a note for a tab; a newer one replaces one still waiting.
 */
#include "ui/views/file_view/tab_note.h"

#include <utility>

namespace quorin::ui {

void deliver_tab_note(TabNotes& notes, std::string text, float width) {
  notes.pending = PendingTabNote{.text = std::move(text), .width = width};
  notes.unseen = true;
}

}  // namespace quorin::ui
