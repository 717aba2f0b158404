/*
 * Ends an inline rename by dropping its state, typed text included.
 */
#include "ui/views/rename/inline_rename.h"

namespace quorin::ui {

bool cancel_inline_rename(std::optional<InlineRename>& rename) {
  const bool was_open = rename.has_value();
  rename.reset();
  return was_open;
}

}  // namespace quorin::ui
