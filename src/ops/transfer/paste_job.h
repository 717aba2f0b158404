#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "ops/jobs/file_job.h"
#include "ops/transfer/transfer_batch.h"

namespace quorin::ops {

// One paste: copy (or, cut, move) the items into the destination folder.
struct PasteRequest {
  std::filesystem::path destination;
  std::vector<std::filesystem::path> items;
  bool cut = false;
  bool as_copy = false;  // shown and recorded as a copy although the items are moved
  std::uint8_t conflict_policy = 0;
  // Given by a window for a paste started by a drop: the new items are
  // queued under it so that window can select them.
  std::optional<std::uint64_t> selection_token;
};

// The whole paste on the calling thread, ending with the tags carried to
// the new paths, the retry request when everything failed for lack of
// permission, the finished transfer for a selection token, the undo record
// and, unless the job was cancelled, the activity entry. `rename` stands in
// for the single-rename move when given.
TransferOutcome run_paste(FileJob& job, const PasteRequest& request, MoveByRename rename = {});

// Registers the job and starts its "file-paste" thread; the waker runs when
// a question is posted and once at the end. The job, for who watches it.
FileJobRef spawn_paste_job(PasteRequest request, Waker waker);
// A paste with the conflict_policy setting in force.
FileJobRef paste_files(const std::filesystem::path& destination, std::vector<std::filesystem::path> items, bool cut,
                       Waker waker);

}  // namespace quorin::ops
