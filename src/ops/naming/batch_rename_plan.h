#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace quorin::ops {

// What a row of a batch rename would do.
enum class BatchRowResult : std::uint8_t { none, invalid, conflict, rename };

struct BatchRenameRow {
  std::string path;
  std::string parent;
  std::string old_name;
  std::optional<std::string> override_name;  // a new name typed for this row alone
  std::string new_name;                      // the preview, also for invalid and clashing rows
  BatchRowResult result = BatchRowResult::none;
  bool has_result() const { return result != BatchRowResult::none; }
  bool ok() const { return result == BatchRowResult::rename; }
};

struct BatchRenameCounts {
  bool pattern_error = false;
  std::size_t total = 0;
  std::size_t conflicts = 0;
  std::size_t changed = 0;
};

// Whether a folder's volume tells names apart by letter case, and whether
// something is at a path; both come from the disk unless a test gives them.
struct BatchRenameProbe {
  std::function<bool(const std::string& folder)> case_sensitive;
  std::function<bool(const std::string& path)> exists;
};
BatchRenameProbe disk_probe();

// The replacement text with "$n" and "${n}" turned into the engine's group
// references (groups the pattern lacks become empty), "$$" into "$", and
// backslashes kept as written.
std::string engine_rewrite(std::string_view replacement, int groups);

// One row per item path, in the order given; items with no last component
// or a last component that is not valid UTF-8 are left out.
std::vector<BatchRenameRow> batch_rows_for(const std::vector<std::string>& paths);

// Works out every row's new name and result: the pattern replaced by the
// replacement in every old name (a row's own override wins), then invalid
// names, names two rows would share and names taken on disk by an item
// that the batch does not move away are marked. Names are compared exactly
// on volumes that tell case apart, ignoring case elsewhere.
BatchRenameCounts compute_batch_rename(std::vector<BatchRenameRow>& rows, std::string_view pattern,
                                       std::string_view replacement, const BatchRenameProbe& probe);

}  // namespace quorin::ops
