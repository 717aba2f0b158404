/*
 * Puts trashed items back where their records say they came from. restore_trash_items takes a list
 * of locations and passes each usable one to restore_trash_path, which finds the Trash folder it
 * belongs to; restore_trashed_item then does the work on one name in that folder. Each check there
 * comes before the first change on disk, and the record is removed only after the item has moved,
 * so a failed move leaves the record for another try.
 */
#include "ops/trash/trash_restore.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/bounded_file.h"
#include "fs/places/merged_trash.h"
#include "fs/places/trash_item_info.h"
#include "ops/transfer/copy_item.h"
#include "ops/jobs/op_result.h"
#include "ops/jobs/record_activity.h"
#include "ops/transfer/remove_path.h"
#include "ops/naming/rename_no_replace.h"
#include "ops/naming/sibling_name.h"

namespace quorin::ops {

namespace sfs = std::filesystem;

namespace {


std::unexpected<std::error_code> restore_error(int error_number) {
  return std::unexpected(std::error_code(error_number, std::generic_category()));
}

// The name must be a single path component, because it is joined to both "files" and "info":
// "a.txt" passes, while "..", "" and "../a.txt" would lead to the folder itself or out of it.
bool plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::optional<std::string> read_record(const sfs::path& path) {
  auto text = base::read_bounded_file(path, base::FileKind::TrashRecord, base::Links::Refuse);
  if (!text) return std::nullopt;
  return std::move(*text);
}

// The item goes in one rename; across volumes it is copied, and the copy in
// the Trash removed only once the copy is complete.
OpResult move_item(const sfs::path& from, const sfs::path& to) {
  // errno must be read straight after the rename, before another call can change it. Only EXDEV
  // leads to the copy; every other error ends the move.
  if (rename_no_replace(from, to)) return {};
  if (errno != EXDEV) return last_os_error();
  std::vector<std::byte> buffer(1 << 20);
  JobTemporaries temporaries(job_temporaries_folder());
  CopyEnv env{.temporaries = temporaries, .buffer = buffer};
  TransferRecords placed;
  return copy_item(from, to, false, true, env, placed);
}

// The path itself need not exist yet: weakly_canonical resolves links in the part that does and
// normalizes the rest. The comparison goes by whole components, so with top "/mnt/usb" the path
// "/mnt/usb2/a" is outside, as "usb2" differs from "usb", which a text prefix test would miss. A
// path equal to top counts as under it, and an error counts as outside.
bool resolves_under(const sfs::path& path, const sfs::path& top) {
  std::error_code ec;
  const sfs::path resolved = sfs::weakly_canonical(path, ec);
  if (ec) return false;
  const sfs::path root = sfs::canonical(top, ec);
  if (ec) return false;
  return std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end()).first == root.end();
}

}  // namespace

std::expected<sfs::path, std::error_code> restore_trashed_item(const platform::TrashFolder& folder,
                                                             const std::string& name) {
  if (!plain_name(name)) return restore_error(EINVAL);
  const sfs::path item = folder.root / "files" / name;
  const sfs::path record_path = folder.root / "info" / (name + ".trashinfo");
  if (!path_exists(item)) return restore_error(ENOENT);
  const std::optional<std::string> record = read_record(record_path);
  if (!record) return restore_error(ENOENT);
  const platform::TrashInfo info = platform::parse_trash_info(*record);
  const std::optional<std::string> origin = info.path ? fs::trash_origin(*info.path, folder) : std::nullopt;
  if (!origin) return restore_error(EINVAL);

  const sfs::path wanted(*origin);
  const sfs::path parent = wanted.parent_path();
  std::error_code ec;
  // A volume's Trash is the volume's content: its record may name only
  // places on that volume, links along the way included.
  if (folder.relative_to && !resolves_under(parent, *folder.relative_to)) return restore_error(EPERM);
  // The old folder may have been deleted since, so it is made again. This follows the check above
  // so that a refused record creates no folders.
  sfs::create_directories(parent, ec);
  if (ec) return std::unexpected(ec);
  const sfs::path target = free_sibling_name(parent, wanted.filename().string());
  if (target.empty()) return restore_error(EEXIST);
  if (auto moved = move_item(item, target); !moved) return std::unexpected(moved.error());
  // The item is already back, so an error here does not turn the restore into a failure.
  sfs::remove(record_path, ec);
  return target;
}

// For "/T/files/a" the parent is "/T/files" and the name "a". Something deeper, such as
// "/T/files/d/x", has the parent "d" and is refused: only whole trashed items have a record.
std::expected<sfs::path, std::error_code> restore_trash_path(const sfs::path& in_trash) {
  const sfs::path files = in_trash.parent_path();
  if (files.filename() != "files") return restore_error(EINVAL);
  const fs::TrashSources sources = fs::trash_sources();
  std::vector<platform::TrashFolder> folders = sources.volumes;
  if (sources.home) folders.insert(folders.begin(), *sources.home);
  for (const platform::TrashFolder& folder : folders) {
    if (folder.root / "files" == files) return restore_trashed_item(folder, in_trash.filename().string());
  }
  return restore_error(EINVAL);
}

std::vector<sfs::path> restore_trash_items(const std::vector<std::string>& locations) {
  std::vector<sfs::path> restored;
  std::uint64_t failed = 0;
  for (const std::string& location : locations) {
    // An item gone since it was listed, or one with nowhere recorded to go
    // back to, fails without a look at its record.
    const std::optional<fs::TrashItemInfo> info = fs::trash_item_info(location);
    auto done = info && info->put_back_path ? restore_trash_path(info->path) : restore_error(EINVAL);
    if (done) {
      restored.push_back(*done);
    } else {
      ++failed;
    }
  }
  ActivityPayload payload;
  for (const sfs::path& p : restored) payload.names.push_back(p.string());
  record_activity(store::ActivityKind::trash_back, restored.size(), failed, std::move(payload));
  return restored;
}

}  // namespace quorin::ops
