#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ops/transfer/paste_job.h"

namespace quorin::ui {

// Starts the copy or move of a drop; a drop of files another program
// promised also names the staging folder they were saved in, removed once
// the job has finished.
using StartDropPaste = std::function<void(ops::PasteRequest request, std::optional<std::string> staging)>;

// The folders a drop of files concerns and its drop generation, kept for
// the window to refresh once the drop's job has run.
struct DropRefresh {
  std::vector<std::string> folders;
  std::uint64_t generation = 0;
};

}  // namespace quorin::ui
