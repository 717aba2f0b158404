#pragma once

#include <optional>
#include <string>

#include "ui/kit/fields/inline_editor.h"

namespace quorin::ui {

// The name of one item being edited in place over its row; `error` (the
// editor's red outline) while the typed name cannot be a file name.
struct InlineRename {
  InlineEditor editor;
  std::string path;
};

// Closes the editor without renaming; false when none was open.
bool cancel_inline_rename(std::optional<InlineRename>& rename);

}  // namespace quorin::ui
