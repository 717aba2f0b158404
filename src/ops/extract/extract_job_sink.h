#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/types.h>

#include "base/unique_fd.h"
#include "fs/archives/archive_entry_sink.h"
#include "ops/extract/background_file_writes.h"
#include "ops/extract/small_file_write.h"
#include "ops/transfer/transfer_target.h"
#include "store/activity/activity_entry.h"

namespace quorin::ops {

// The extraction job's sink: every entry path passes sanitize_entry_path,
// name clashes go through transfer_one, and everything is created from the
// destination folder's descriptor downwards without following links
// (openat with O_NOFOLLOW), so a link already inside the destination is
// never written through and implied folders merge only with real folders.
// A file is written under a temporary name and takes its own name only when
// complete, so a failed entry never leaves a cut-short file and never
// destroys the file it was to replace; it gets the entry's permission bits
// first. Entries deeper than file jobs walk are refused. Small files are
// read whole and written on the general pool's threads while reading goes
// on; the tally counts them once they are written.
class ExtractJobSink final : public fs::ArchiveEntrySink {
 public:
  static constexpr std::size_t kMaxResults = 16;
  // Files up to this size are read whole and written by helpers.
  static constexpr std::uint64_t kSmallFile = 1u << 20;

  // `free_bytes`: what the destination's volume had free when the job
  // started; an entry that would not fit, or writing past it, stops the run
  // instead of filling the disk. `umask`: the process's mask, applied to
  // the permission bits entries bring.
  ExtractJobSink(TransferContext& context, std::filesystem::path destination, std::optional<std::uint64_t> free_bytes,
                 mode_t umask);
  ExtractJobSink(const ExtractJobSink&) = delete;
  ExtractJobSink& operator=(const ExtractJobSink&) = delete;
  ~ExtractJobSink() override;

  bool destination_open() const { return destination_fd_.valid(); }
  // Waits until every file handed to the helpers is written and counted;
  // the tally below is whole only afterwards.
  void finish_writes();

  fs::EntryAction begin_entry(const fs::EntryInfo& entry) override;
  bool entry_progress(std::uint64_t bytes) override;
  void end_entry(bool ok) override;

  std::vector<std::filesystem::path> results;  // top-level items placed, at most kMaxResults
  std::uint64_t ok = 0;
  std::uint64_t failed = 0;
  std::uint64_t skipped = 0;
  bool stop = false;          // an encrypted entry failed: every later entry is refused
  bool out_of_space = false;  // the entries outgrew the destination's free space
  std::optional<store::FailureReason> reason;  // why the first failure with a known cause happened

 private:
  using Folder = std::shared_ptr<const base::UniqueFd>;

  struct Current {
    Folder folder;
    base::UniqueFd file;  // none: the entry is collected
    ExtractedFileName names;
    std::string bytes;  // a collected entry's
    std::filesystem::path target;
    bool encrypted = false;
    bool top_level = false;
  };

  // Folders a run writes files into stay open, at most this many at once.
  static constexpr std::size_t kMaxOpenFolders = 128;

  base::UniqueFd open_placed(const std::string& relative) const;
  // The placed folder (relative to the destination), opened once per run
  // and kept; none when it cannot be opened.
  Folder placed_folder(const std::string& relative);
  std::optional<std::string> resolve_parents(const std::vector<std::string>& parts);
  fs::EntryAction begin_file(const fs::EntryInfo& entry, const std::string& folder, const std::string& name,
                             std::optional<std::int64_t> time, bool top_level);
  fs::EntryAction begin_folder(const fs::EntryInfo& entry, const std::string& safe, const std::string& folder,
                               const std::string& name, bool top_level);
  void add_result(const std::filesystem::path& path);
  // Top-level items are listed in archive order: one placed on this thread
  // waits for the top-level files still being written.
  void add_result_in_order(const std::filesystem::path& path);
  void count_written(const SmallFileWrite& file, bool placed);
  void fail_for(store::FailureReason why);

  TransferContext& context_;
  std::filesystem::path destination_;
  base::UniqueFd destination_fd_;
  std::optional<std::uint64_t> free_bytes_;
  mode_t umask_;
  std::uint64_t written_ = 0;
  // A folder path of the archive (sanitised) → where it was placed,
  // relative to the destination; none when that folder was skipped.
  std::map<std::string, std::optional<std::string>> mapped_;
  // Folders this run created only because deeper entries needed them
  // (placed paths, relative to the destination): their own record, when it
  // comes later, still gives them its permission bits.
  std::set<std::string> implied_;
  // The local zone's offset from UTC when the run started: entries that
  // store local times are read with it.
  std::optional<std::int64_t> local_offset_;
  std::map<std::string, Folder> open_folders_;
  std::optional<Current> current_;
  std::size_t top_level_writing_ = 0;  // top-level files with the helpers
  // Last: its helpers report to the members above until it has finished.
  BackgroundFileWrites writes_;
};

}  // namespace quorin::ops
