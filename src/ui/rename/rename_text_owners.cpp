/*
 * Gives text input access to the fields of the two rename sessions in the window state. Nothing is
 * cached: each call looks at the optional sessions again, so a returned pointer is good only while
 * its session stays open.
 */
#include "ui/rename/rename_text_owners.h"

#include "ui/rename/batch_rename_ops.h"
#include "ui/ui_state.h"

namespace quorin::ui {

bool RenameTextOwners::takes_text(TextFocusKind kind) const {
  if (kind == TextFocusKind::BatchRenameField) return ui_.batch_rename.has_value();
  if (kind == TextFocusKind::RenameEditor) return ui_.inline_rename.has_value();
  return false;
}

text::TextField* RenameTextOwners::field(TextFocusKind kind) {
  if (kind != TextFocusKind::BatchRenameField || !ui_.batch_rename) return nullptr;
  BatchRenameSession& bar = *ui_.batch_rename;
  // Field 0 is the pattern; any other value selects the replacement.
  return bar.focused_field == 0 ? &bar.pattern : &bar.replacement;
}

InlineEditor* RenameTextOwners::rename_editor() {
  return ui_.inline_rename ? &ui_.inline_rename->editor : nullptr;
}

InlineEditor* RenameTextOwners::batch_rename_row_editor() {
  return ui_.batch_rename && ui_.batch_rename->row_editor ? &*ui_.batch_rename->row_editor : nullptr;
}

// The ui:: prefix is needed, as the member function's name would otherwise hide the free function.
void RenameTextOwners::batch_rename_recompute() {
  if (ui_.batch_rename) ui::batch_rename_recompute(*ui_.batch_rename, fonts_);
}

}  // namespace quorin::ui
