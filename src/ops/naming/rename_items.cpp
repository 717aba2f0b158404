/*
 * Carries out renames and then does the bookkeeping. Both entry points rename first and hand the
 * outcome to a shared helper, which pushes the undo step, logs the activity and ties the two
 * together.
 */
#include "ops/naming/rename_items.h"

#include <string>

#include "ops/jobs/record_activity.h"
#include "ops/naming/rename_no_replace.h"
#include "ops/undo/undo_stack.h"
#include "store/settings/path_tags.h"

namespace quorin::ops {
namespace {

void record(const std::vector<RenamePair>& done, std::uint64_t failures, std::vector<std::string> names,
            std::string folder) {
  // When nothing was renamed there is no undo step, but the failures are still logged.
  const std::optional<std::uint64_t> undo_id = done.empty() ? std::nullopt : push_rename_undo(done);
  ActivityPayload payload;
  payload.names = std::move(names);
  payload.folder = std::move(folder);
  const RecordedActivity entry = record_activity(store::ActivityKind::rename, done.size(), failures, std::move(payload));
  if (undo_id && entry.recorded) link_undo_to_activity(*undo_id, entry.id);
}

}  // namespace

bool rename_one_item(const std::filesystem::path& item, const std::filesystem::path& target) {
  const std::string folder = item.parent_path().string();
  if (!rename_onto(item, target)) {
    record({}, 1, {item.string()}, folder);
    return false;
  }
  // Runs only after the rename succeeded, so a refused one leaves the tags alone.
  store::move_path_tags(item.string(), target.string());
  record({{item, target}}, 0, {target.string(), item.string()}, folder);
  return true;
}

RenamesDone rename_batch(const std::vector<RenamePair>& pairs) {
  RenamesDone result = apply_renames(pairs);
  std::vector<std::string> names;
  for (const RenamePair& pair : result.done) {
    // With 30 renames done, the entry lists 12 paths but still counts 30.
    if (names.size() == 12) break;
    names.push_back(pair.second.string());
  }
  // Taken from the pairs asked for, so a batch that failed entirely still logs its folder.
  const std::string folder = pairs.empty() ? std::string() : pairs.front().first.parent_path().string();
  record(result.done, result.failures, std::move(names), folder);
  return result;
}

}  // namespace quorin::ops
