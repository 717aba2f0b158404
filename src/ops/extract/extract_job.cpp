/*
 * Runs one archive extraction and puts it on its own thread. spawn_extract_job builds the request
 * and starts the thread, whose body is run_extract. That settles the destination, picks an
 * external archiver or the built-in readers, lets the chosen one fill a single ExtractTally,
 * removes a new folder left without files and records the activity. Cancellation travels through
 * the job itself, so run_extract asks job.cancelled() to tell it from a failure.
 */
#include "ops/extract/extract_job.h"

#include <sys/statvfs.h>

#include "base/fatal.h"
#include "base/utf8.h"
#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_passwords.h"
#include "ops/archivers/check_archive_password.h"
#include "ops/archivers/find_archiver.h"
#include "ops/extract/extract_roads.h"
#include "ops/extract/remove_folder_tree.h"
#include "ops/jobs/file_job_list.h"
#include "ops/jobs/job_thread.h"
#include "ops/jobs/record_activity.h"
#include "ops/transfer/transfer_one.h"
#include "platform/process/process_umask.h"
#include "store/settings/settings_table.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

std::string label_of(const sfs::path& path) {
  // A path ending in a slash has an empty filename, so "/data/out/" is labelled with the whole
  // path.
  const std::string name = path.filename().string();
  return base::utf8_lossy(name.empty() ? path.string() : name);
}

struct Destination {
  sfs::path folder;
  // Set only when make_destination went through create_directories; run_extract cleans up no other
  // folder, so a merged or chosen one stays.
  bool created = false;
};

// Where the entries go. A new folder's clash is settled first: Skip or
// Cancel cancels the job, a merge uses the folder as it is.
std::optional<Destination> make_destination(TransferContext& context, const ExtractTarget& target) {
  if (target.kind == ExtractTarget::Kind::Into) return Destination{target.folder, false};
  const ConflictItemInfo folder{.modified = std::nullopt, .size = 0, .is_folder = true};
  const TransferTarget placed = transfer_one(context, target.name, target.folder, false, folder);
  if (placed.kind == TransferTarget::Kind::Skip || placed.kind == TransferTarget::Kind::Cancelled) {
    // Cancelling here keeps run_extract from counting a failure or recording an entry. A refused
    // target, below, returns none without cancelling and so counts as one failed.
    context.job.cancel();
    return std::nullopt;
  }
  if (placed.kind != TransferTarget::Kind::Place) return std::nullopt;
  if (placed.replace_in_place) return Destination{placed.target, false};
  std::error_code error;
  sfs::create_directories(placed.target, error);
  if (error) return std::nullopt;
  return Destination{placed.target, true};
}

// RAR archives and 7z archives the built-in reader cannot decrypt go to an
// external archiver, when there is one; a 7z needs a 7-Zip program.
std::optional<ExternalArchiver> archiver_for(const sfs::path& archive) {
  const std::string path = archive.string();
  const bool rar = fs::is_rar_path(path);
  if (!rar && !is_encrypted_seven_zip(path)) return std::nullopt;
  std::optional<ExternalArchiver> found = find_archiver();
  // Without a 7-Zip program an encrypted 7z falls back to the built-in readers; a RAR takes
  // whichever archiver was found.
  if (found && !rar && found->family != ArchiverFamily::seven_zip) return std::nullopt;
  return found;
}

}  // namespace

std::optional<std::uint64_t> free_space_of(const sfs::path& folder) {
  struct statvfs st {};
  if (::statvfs(folder.c_str(), &st) != 0) return std::nullopt;
  // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 give 4,096,000. Both factors are
  // widened first, so the product is computed in 64 bits.
  return static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize);
}

ExtractTally run_extract(FileJob& job, const ExtractRequest& request) {
  TransferContext context(job, request.conflict_policy >= 4 ? 0 : request.conflict_policy);
  ExtractTally tally;
  const std::optional<Destination> destination = make_destination(context, request.target);
  if (destination) {
    if (const auto archiver = archiver_for(request.archive)) {
      extract_with_archiver(context, *archiver, request.archive, destination->folder, tally);
    } else {
      extract_with_builtin_readers(context, request.archive, destination->folder, platform::process_umask(), tally);
    }
    // Folders made for entries that then failed (a wrong password) are no
    // result: the new folder goes when no file came into it.
    if (destination->created && (tally.ok == 0 || tally.run_failed) &&
        remove_folder_tree_without_files(destination->folder)) {
      // The failed count and the reason are kept, so the activity entry still shows the failure.
      tally.ok = 0;
      tally.results.clear();
    }
  } else if (!job.cancelled()) {
    tally.failed = 1;
  }
  if (job.cancelled()) return tally;
  ActivityPayload payload;
  for (const sfs::path& result : tally.results) {
    // Only the names are capped; the entry's count still comes from tally.ok.
    if (payload.names.size() == store::kActivityMaxNames) break;
    payload.names.push_back(result.string());
  }
  payload.folder = destination ? destination->folder.string() : request.archive.string();
  payload.reason = tally.reason;
  payload.extra = tally.special;
  record_activity(store::ActivityKind::extract, tally.ok, tally.failed, std::move(payload));
  return tally;
}

FileJobRef spawn_extract_job(ExtractTarget target, sfs::path archive, Waker waker) {
  // The label is taken before target is moved into the request below.
  const std::string dest_label = target.kind == ExtractTarget::Kind::NewFolder ? target.name : label_of(target.folder);
  FileJobRef job = begin_file_job(FileJobKind::Extract, label_of(archive), dest_label, 1);
  // Set before the thread starts, so the job's first question can already wake the waiting side.
  set_job_waker(*job, waker);
  ExtractRequest request{.archive = std::move(archive), .target = std::move(target),
                         .conflict_policy = store::conflict_policy()};
  auto started = start_file_job_thread(
      "file-extract", job, [request = std::move(request)](FileJob& j) { run_extract(j, request); }, std::move(waker));
  if (!started) base::fatal("failed to spawn thread");
  started->detach();
  return job;
}

}  // namespace quorin::ops
