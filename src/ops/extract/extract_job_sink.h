#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/types.h>

#include "fs/archives/archive_entry_sink.h"
#include "ops/transfer/transfer_target.h"
#include "base/unique_fd.h"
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
// first. Entries deeper than file jobs walk are refused.
class ExtractJobSink final : public fs::ArchiveEntrySink {
 public:
  static constexpr std::size_t kMaxResults = 16;

  // `free_bytes`: what the destination's volume had free when the job
  // started; an entry that would not fit, or writing past it, stops the run
  // instead of filling the disk. `umask`: the process's mask, applied to
  // the permission bits entries bring.
  ExtractJobSink(TransferContext& context, std::filesystem::path destination, std::optional<std::uint64_t> free_bytes,
                 mode_t umask);

  bool destination_open() const { return destination_fd_.valid(); }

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
  struct Current {
    int folder = -1;  // held open by open_folders_ until the entry ends
    base::UniqueFd file;
    std::string temp_name;
    std::string name;
    std::filesystem::path target;
    std::optional<std::int64_t> time;
    std::optional<mode_t> mode;  // none: as the file was created
    bool replace = false;
    bool encrypted = false;
    bool top_level = false;
  };

  // Folders a run writes files into stay open, at most this many at once.
  static constexpr std::size_t kMaxOpenFolders = 128;

  base::UniqueFd open_placed(const std::string& relative) const;
  // The placed folder (relative to the destination), opened once per run
  // and kept; -1 when it cannot be opened.
  int placed_folder(const std::string& relative);
  std::optional<std::string> resolve_parents(const std::vector<std::string>& parts);
  fs::EntryAction begin_file(const fs::EntryInfo& entry, const std::string& folder, const std::string& name,
                             std::optional<std::int64_t> time, bool top_level);
  fs::EntryAction begin_folder(const fs::EntryInfo& entry, const std::string& safe, const std::string& folder,
                               const std::string& name, bool top_level);
  void add_result(const std::filesystem::path& path);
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
  std::map<std::string, base::UniqueFd> open_folders_;
  std::optional<Current> current_;
};

}  // namespace quorin::ops
