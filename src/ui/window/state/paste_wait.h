#pragma once

#include <cstdint>
#include <optional>

#include "ops/jobs/finished_transfers.h"

namespace quorin::ui {

// What a window keeps of the pastes that drops into it started: the token
// of the last one while its new items are awaited; a finished one whose
// folder no tab showed, for the "Go to" of the next paste or move toast;
// and the one such a toast's "Go to" shows.
struct PasteWait {
  std::optional<std::uint64_t> awaited;
  std::optional<ops::FinishedTransfer> unshown;
  std::optional<ops::FinishedTransfer> go_to;
};

}  // namespace quorin::ui
