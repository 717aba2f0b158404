#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fs/archives/archive_entry_sink.h"
#include "ops/transfer_target.h"
#include "ops/unique_fd.h"

namespace quorin::ops {

// The extraction job's sink: every entry path passes sanitize_entry_path,
// name clashes go through transfer_one, and everything is created from the
// destination folder's descriptor downwards without following links
// (openat with O_NOFOLLOW), so a link already inside the destination is
// never written through and implied folders merge only with real folders.
// A file is written under a temporary name and takes its own name only when
// complete, so a failed entry never leaves a cut-short file and never
// destroys the file it was to replace.
class ExtractJobSink final : public fs::ArchiveEntrySink {
 public:
  static constexpr std::size_t kMaxResults = 16;

  // `free_bytes`: what the destination's volume had free when the job
  // started; an entry that would not fit, or writing past it, stops the run
  // instead of filling the disk.
  ExtractJobSink(TransferContext& context, std::filesystem::path destination, std::optional<std::uint64_t> free_bytes);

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

 private:
  struct Current {
    UniqueFd folder;
    UniqueFd file;
    std::string temp_name;
    std::string name;
    std::filesystem::path target;
    std::optional<std::int64_t> time;
    bool replace = false;
    bool encrypted = false;
    bool top_level = false;
  };

  UniqueFd open_placed(const std::string& relative) const;
  std::optional<std::string> resolve_parents(const std::vector<std::string>& parts);
  fs::EntryAction begin_file(const fs::EntryInfo& entry, const std::string& folder, const std::string& name,
                             std::optional<std::int64_t> time, bool top_level);
  fs::EntryAction begin_folder(const std::string& safe, const std::string& folder, const std::string& name,
                               bool top_level);
  void add_result(const std::filesystem::path& path);

  TransferContext& context_;
  std::filesystem::path destination_;
  UniqueFd destination_fd_;
  std::optional<std::uint64_t> free_bytes_;
  std::uint64_t written_ = 0;
  // A folder path of the archive (sanitised) → where it was placed,
  // relative to the destination; none when that folder was skipped.
  std::map<std::string, std::optional<std::string>> mapped_;
  std::optional<Current> current_;
};

}  // namespace quorin::ops
