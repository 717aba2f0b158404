/*
 * Gives the text routing access to the rename inputs by looking at the two referenced optionals on
 * each call, so opening or closing one shows at once. Returned pointers lead into those optionals
 * and die when they are reset.
 */
#include "ui/views/rename/rename_text_owners.h"

#include "ui/views/rename/batch_rename_ops.h"

namespace quorin::ui {

bool RenameTextOwners::takes_text(TextFocusKind kind) const {
  if (kind == TextFocusKind::BatchRenameField) return batch_rename_.has_value();
  if (kind == TextFocusKind::RenameEditor) return inline_rename_.has_value();
  return false;
}

text::TextField* RenameTextOwners::field(TextFocusKind kind) {
  if (kind != TextFocusKind::BatchRenameField || !batch_rename_) return nullptr;
  BatchRenameSession& bar = *batch_rename_;
  return bar.focused_field == 0 ? &bar.pattern : &bar.replacement;
}

InlineEditor* RenameTextOwners::rename_editor() {
  return inline_rename_ ? &inline_rename_->editor : nullptr;
}

InlineEditor* RenameTextOwners::batch_rename_row_editor() {
  return batch_rename_ && batch_rename_->row_editor ? &*batch_rename_->row_editor : nullptr;
}

void RenameTextOwners::batch_rename_recompute() {
  // The `ui::` qualifier is needed because this method's name hides the free function.
  if (batch_rename_) ui::batch_rename_recompute(*batch_rename_, fonts_);
}

}  // namespace quorin::ui
