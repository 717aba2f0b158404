/*
 * Unpacks an archive into a destination folder in one of two ways and adds what happened to the
 * caller's ExtractTally. Both ways first work out totals, hand them to the job and give up before
 * writing when the known size exceeds the free space. The built-in way then streams entries
 * through an ExtractJobSink and copies the sink's counts once its writes are done. The external
 * way unpacks into a working folder, prunes it, moves the remaining top-level items into place one
 * by one and removes the working folder. Failed entries only raise counts, while run_failed marks
 * a run that broke off.
 */
#include "ops/extract/extract_roads.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "fs/archives/archive_extract.h"
#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "fs/archives/archive_source.h"
#include "fs/archives/sanitize_entry_path.h"
#include "fs/archives/zip_directory_totals.h"
#include "ops/archivers/extract_with_7zz.h"
#include "ops/archivers/list_with_7zz.h"
#include "ops/transfer/copy_item.h"
#include "ops/extract/extract_depth.h"
#include "ops/extract/extract_job_sink.h"
#include "ops/jobs/failure_reason.h"
#include "ops/jobs/file_job_list.h"
#include "ops/transfer/move_by_rename.h"
#include "ops/transfer/remove_path.h"
#include "ops/transfer/transfer_one.h"
#include "base/unique_fd.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

// Allocated once per external run and shared by all its items, for those that have to be copied
// because a rename did not work.
constexpr std::size_t kMoveBuffer = 1024 * 1024;

// Both reasons come from checks made here and not from a failed system call, hence the zero
// os_error.
const store::FailureReason kNoSpace{.code = store::FailureCode::full, .os_error = 0};
const store::FailureReason kTooDeep{.code = store::FailureCode::deep, .os_error = 0};

// The totals are stored before the state changes, and the generation is bumped only when the job
// accepts Running, so a job that has already finished stays as it is.
void start_transferring(FileJob& job, std::uint64_t total_bytes, std::uint64_t total_items) {
  job.total_bytes = total_bytes;
  job.total_items = total_items;
  if (job.set_state_unless_finished(FileJobState::Running)) bump_file_job_generation();
}

// Gives 0 when the file cannot be examined; callers use the size only as a progress total, so that
// is no error.
std::uint64_t archive_file_size(const sfs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// What an indexed archive holds in all. A zip's central directory is read
// on its own: listing it through the reader would visit every entry's
// header, which costs about as much again as writing small files.
struct DirectoryTotals {
  std::uint64_t bytes = 0;
  std::uint64_t items = 0;
};
// A zip whose source cannot be opened or whose directory gives no totals falls through to the
// listing that other kinds use. None means that the listing failed too.
std::optional<DirectoryTotals> directory_totals(const fs::ArchiveKind& kind, const std::string& path) {
  if (kind.tag == fs::ArchiveKindTag::zip_family) {
    if (const std::optional<fs::ArchiveSource> source = fs::open_archive_source(path)) {
      if (const std::optional<fs::ZipTotals> zip = fs::zip_directory_totals(*source)) {
        return DirectoryTotals{.bytes = zip->size, .items = zip->entries};
      }
    }
  }
  const fs::SharedListing listing = fs::archive_listing_ok(path);
  if (!listing) return std::nullopt;
  return DirectoryTotals{.bytes = listing->total_size, .items = listing->total_entries};
}

// Whether the entries are known to need more room than the volume has.
bool too_large_for(const sfs::path& destination, std::uint64_t total) {
  // Unknown free space counts as enough. An exact fit passes: with 100 bytes free a total of 100
  // goes ahead and 101 is refused.
  const std::optional<std::uint64_t> free = free_space_of(destination);
  return free && total > *free;
}

// The first reason stays; later ones are dropped.
void note_reason(ExtractTally& tally, store::FailureReason reason) {
  if (!tally.reason) tally.reason = reason;
}

// Drops everything under the open folder that must not leave the working
// folder: links, special files, items whose names would be refused and
// items deeper than file jobs walk. Gives how many were dropped for each
// cause.
struct Pruned {
  std::uint64_t special = 0;
  std::uint64_t refused = 0;
  std::uint64_t too_deep = 0;
};
// `depth`: how deep the folder's items will lie below the destination.
void prune_tree(int dir_fd, Pruned& pruned, std::size_t depth) {
  // closedir closes the descriptor it was given, and dir_fd is still needed below for fstatat,
  // openat and the removals, so the listing runs on a duplicate.
  const int listing_fd = ::dup(dir_fd);
  if (listing_fd < 0) return;
  DIR* dir = ::fdopendir(listing_fd);
  if (dir == nullptr) {
    ::close(listing_fd);
    return;
  }
  std::vector<std::string> names;
  // Names are gathered before anything is removed, because removing items while readdir is still
  // walking the folder can make its results unreliable.
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : names) {
    struct stat st {};
    // Looks at the item itself: a link to a folder shows up as a link, so it is dropped as special
    // instead of being walked.
    if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
      (void)remove_at(dir_fd, name);
      ++pruned.special;
      continue;
    }
    // Each item is checked by its single name, the folders above it having passed already. A
    // refused folder counts once whatever it held, since the walk does not go into it.
    if (!fs::sanitize_entry_path(name) || name.find('/') != std::string::npos) {
      (void)remove_at(dir_fd, name);
      ++pruned.refused;
      continue;
    }
    // The first call passes 1 for the top-level items, so "b" in "a/b" is tested with depth 2.
    // Folders and files are told apart because the limit is asked for each kind.
    if (!within_job_depth(depth, S_ISDIR(st.st_mode))) {
      (void)remove_at(dir_fd, name);
      ++pruned.too_deep;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      // O_NOFOLLOW makes the open fail if the name has become a link since fstatat, so the walk
      // cannot be led out of the working folder.
      const base::UniqueFd child(::openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (child.valid()) prune_tree(child.get(), pruned, depth + 1);
    }
  }
}

// Sorting makes the order of placing, and so of clash questions and results, independent of the
// order the file system lists. A folder that cannot be opened gives an empty list.
std::vector<std::string> sorted_names(const sfs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& e : sfs::directory_iterator(folder, error)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The first path part of each listed entry, with how many entries lie
// under it. The archiver prints "/" between folders on Linux; a backslash
// is part of a name, as it is in what the archiver writes.
std::map<std::string, std::uint64_t> top_level_weights(const std::vector<ExternalEntry>& entries) {
  std::map<std::string, std::uint64_t> weights;
  for (const ExternalEntry& e : entries) {
    // Entries "a", "a/b" and "a/c/d" give "a" a weight of 3; "x.txt" has no slash, so the whole
    // path is taken and weighs 1. A path starting with a slash has an empty first part and is left
    // out.
    const std::size_t cut = e.path.find('/');
    const std::string first = e.path.substr(0, cut);
    if (!first.empty()) ++weights[first];
  }
  return weights;
}

// Moves one checked item out of the working folder onto its place.
void place_from_working(TransferContext& context, const sfs::path& item, const sfs::path& destination,
                        std::uint64_t weight, bool more_follow, std::vector<std::byte>& buffer, ExtractTally& tally) {
  // The clash is settled once for the whole top-level item, and its weight goes to a single count:
  // skipping a folder with 12 listed entries adds 12 to skipped.
  const TransferTarget target = transfer_one_checked(context, item, destination, more_follow);
  switch (target.kind) {
    case TransferTarget::Kind::Skip: tally.skipped += weight; return;
    case TransferTarget::Kind::Cancelled: return;
    case TransferTarget::Kind::Refused: tally.failed += weight; return;
    case TransferTarget::Kind::Place: break;
  }
  // The working folder lies inside the destination, so a rename normally suffices and moves no
  // data. Copying is the fallback, and the copied original then goes with the working folder.
  bool placed = try_move_by_rename(item, target.target, target.replace_in_place);
  if (!placed) {
    CopyEnv env{.temporaries = context.temporaries, .job = &context.job, .context = &context, .buffer = buffer};
    TransferRecords records;
    const OpResult copied = copy_item(item, target.target, target.replace_in_place, true, env, records);
    if (!copied) {
      // A partial target is cleared here only after a real error, not after a cancel; either way
      // the item's weight counts as failed.
      if (!is_cancel(copied.error())) remove_partial_target(target.target, target.replace_in_place);
      tally.failed += weight;
      return;
    }
    placed = true;
  }
  // Weights are counted in listed entries, the same unit as total_items, so one moved folder can
  // advance done_items by many.
  tally.ok += weight;
  context.job.done_items.fetch_add(weight);
  if (tally.results.size() < ExtractJobSink::kMaxResults) tally.results.push_back(target.target);
}

}  // namespace

void extract_with_builtin_readers(TransferContext& context, const sfs::path& archive, const sfs::path& destination,
                                  mode_t umask, ExtractTally& tally) {
  FileJob& job = context.job;
  const std::string path = archive.string();
  const std::optional<fs::ArchiveKind> kind = fs::archive_kind(path);
  // Zip and 7z give their totals from their directories at little cost; a
  // tar stream or a compressed file would be decoded twice, so those are
  // measured while they are written (the sink stops at the free space).
  const bool indexed =
      kind && (kind->tag == fs::ArchiveKindTag::zip_family || kind->tag == fs::ArchiveKindTag::seven_zip);
  // Without totals the early space check is skipped and the job starts with zero items; the sink's
  // own limit still applies.
  const std::optional<DirectoryTotals> totals = indexed ? directory_totals(*kind, path) : std::nullopt;
  std::uint64_t total_bytes = totals ? totals->bytes : 0;
  const std::uint64_t total_items = totals ? totals->items : 0;
  // The unpacked size of a tar is not known yet, so the archive's own size serves as the byte
  // total. It is never compared with the free space.
  if (!indexed && kind && (kind->tag == fs::ArchiveKindTag::tar || kind->tag == fs::ArchiveKindTag::compressed_tar)) {
    total_bytes = archive_file_size(archive);
  }
  start_transferring(job, total_bytes, total_items);
  if (totals && too_large_for(destination, totals->bytes)) {
    tally.failed += 1;
    tally.run_failed = true;
    note_reason(tally, kNoSpace);
    return;
  }
  ExtractJobSink sink(context, destination, free_space_of(destination), umask);
  const fs::ExtractReport report = fs::extract_builtin(path, sink);
  // Has to come before the counts are read: helpers may still be writing small files when the
  // reader returns.
  sink.finish_writes();
  tally.ok += sink.ok;
  tally.failed += sink.failed;
  tally.skipped += sink.skipped;
  tally.special += report.special_files;
  tally.results = sink.results;
  // A reader that failed as a whole adds one failure beyond those the sink counted for single
  // entries.
  if (report.outcome == fs::ExtractReport::Outcome::Failed) tally.failed += 1;
  tally.run_failed = report.outcome == fs::ExtractReport::Outcome::Failed || sink.stop || sink.out_of_space;
  if (sink.reason) note_reason(tally, *sink.reason);
  // The sink stops after an encrypted entry failed, so the archive is marked as needing a
  // password.
  if (sink.stop) fs::mark_archive_needs_password(path);
}

void extract_with_archiver(TransferContext& context, const ExternalArchiver& archiver, const sfs::path& archive,
                           const sfs::path& destination, ExtractTally& tally) {
  FileJob& job = context.job;
  const std::string path = archive.string();
  const std::optional<std::string> password = fs::archive_password(path);
  // A wrong password can already show while listing; the run then ends before a working folder
  // exists.
  const ListOutcome listed = list_with_7zz(archiver, path, password);
  if (listed.kind == ListOutcome::Kind::WrongPassword) {
    fs::mark_archive_needs_password(path);
    tally.failed = 1;
    tally.run_failed = true;
    return;
  }
  // Stands when the listing failed for another reason. Extraction is still tried, with no item
  // total, no early space check and a weight of 1 for each top-level item.
  std::uint64_t total_bytes = archive_file_size(archive);
  std::uint64_t total_items = 0;
  std::map<std::string, std::uint64_t> weights;
  if (listed.kind == ListOutcome::Kind::Listed) {
    total_bytes = 0;
    for (const ExternalEntry& e : listed.entries) total_bytes += e.size;
    total_items = listed.entries.size();
    weights = top_level_weights(listed.entries);
  }
  start_transferring(job, total_bytes, total_items);
  if (listed.kind == ListOutcome::Kind::Listed && too_large_for(destination, total_bytes)) {
    tally.failed += 1;
    tally.run_failed = true;
    note_reason(tally, kNoSpace);
    return;
  }

  const base::UniqueFd destination_fd(::open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const std::string working_name =
      destination_fd.valid() ? context.temporaries.extract_working_name_in(destination_fd.get()) : std::string();
  const sfs::path working = destination / working_name;
  // Exclusive: an existing item of that name is never used.
  if (!destination_fd.valid() || ::mkdirat(destination_fd.get(), working_name.c_str(), 0700) != 0) {
    // The return also protects the destination: with an empty working name, `working` would be the
    // destination itself, and remove_path at the end would be given it.
    tally.failed += 1;
    tally.run_failed = true;
    return;
  }
  const ExtractOutcome outcome = extract_with_7zz(archiver, path, password, working.string(), job, total_bytes);
  switch (outcome) {
    case ExtractOutcome::Ok: {
      Pruned pruned;
      if (const base::UniqueFd fd(::open(working.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)); fd.valid()) {
        // Must finish before any item is moved, since nothing checks the contents again once they
        // are in place.
        prune_tree(fd.get(), pruned, 1);
      }
      // Dropped links and special files have their own count and are not failures; refused names
      // and too deep items are.
      tally.special += pruned.special;
      tally.failed += pruned.refused + pruned.too_deep;
      if (pruned.too_deep > 0) note_reason(tally, kTooDeep);
      std::vector<std::byte> buffer(kMoveBuffer);
      const std::vector<std::string> items = sorted_names(working);
      // After a cancel, items not yet moved stay in the working folder and are removed with it.
      for (std::size_t i = 0; i < items.size() && !job.cancelled(); ++i) {
        const auto weight = weights.find(items[i]);
        // An item the listing did not name, or any item when there was no listing, counts as one.
        const std::uint64_t w = weight == weights.end() || weight->second == 0 ? 1 : weight->second;
        place_from_working(context, working / items[i], destination, w, i + 1 < items.size(), buffer, tally);
      }
      break;
    }
    case ExtractOutcome::WrongPassword:
      // Listing can succeed and the password still prove wrong once data is read, so this case is
      // handled here as well.
      fs::mark_archive_needs_password(path);
      tally.failed += 1;
      tally.run_failed = true;
      break;
    case ExtractOutcome::Failed:
      tally.failed += 1;
      tally.run_failed = true;
      break;
    // Adds nothing to the tally, but still reaches the removal of the working folder.
    case ExtractOutcome::Cancelled: break;
  }
  (void)remove_path(working);
}

}  // namespace quorin::ops
