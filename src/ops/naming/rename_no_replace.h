#pragma once

#include <filesystem>

namespace quorin::ops {

// Renames `from` to `to` only while nothing is at `to`, in one system call,
// so an item that appears there meanwhile is never replaced. A file system
// that cannot make that promise atomically gets a check just before the
// rename. False when nothing was renamed.
bool rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

// What a rename of `item` onto `target` would land on.
enum class RenameTarget : unsigned char {
  free,    // nothing is there
  itself,  // the item under another letter case, on a volume that ignores case
  taken,   // another item, or another name of the same file (a hard link)
};
RenameTarget rename_target(const std::filesystem::path& item, const std::filesystem::path& target);

// Renames `item` to `target` as `rename_target` allows: onto a free name
// without ever replacing, onto itself (a change of letter case) in place. A
// taken target is refused.
bool rename_onto(const std::filesystem::path& item, const std::filesystem::path& target);

}  // namespace quorin::ops
