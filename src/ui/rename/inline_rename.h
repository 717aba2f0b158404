#pragma once

#include <string>

#include "ui/fields/inline_editor.h"

namespace quorin::ui {

// The name of one item being edited in place over its row; `error` (the
// editor's red outline) while the typed name cannot be a file name.
struct InlineRename {
  InlineEditor editor;
  std::string path;
};

}  // namespace quorin::ui
