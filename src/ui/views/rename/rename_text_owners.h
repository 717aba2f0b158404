#pragma once

#include <optional>

#include "text/font_context.h"
#include "ui/views/rename/batch_rename_session.h"
#include "ui/views/rename/inline_rename.h"
#include "ui/kit/text_input/text_owners.h"

namespace quorin::ui {

// The window's rename inputs as the text routing sees them: the inline
// editor of an item, and the batch-rename bar (its row editor while open,
// else its focused field; every edit of a field works the preview out again).
// Where they lie on screen comes from the window's pane layout, which the
// text routing reads itself.
class RenameTextOwners : public TextOwners {
 public:
  RenameTextOwners(std::optional<InlineRename>& inline_rename, std::optional<BatchRenameSession>& batch_rename,
                   text::FontContext& fonts)
      : inline_rename_(inline_rename), batch_rename_(batch_rename), fonts_(fonts) {}

  bool takes_text(TextFocusKind kind) const override;
  text::TextField* field(TextFocusKind kind) override;
  InlineEditor* rename_editor() override;
  InlineEditor* batch_rename_row_editor() override;
  void batch_rename_recompute() override;

 private:
  std::optional<InlineRename>& inline_rename_;
  std::optional<BatchRenameSession>& batch_rename_;
  text::FontContext& fonts_;
};

}  // namespace quorin::ui
