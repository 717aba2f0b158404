#include "ops/extract/extract_job_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/worker_pool.h"
#include "fs/archives/sanitize_entry_path.h"
#include "fs/rows/time_texts.h"
#include "ops/extract/extract_depth.h"
#include "ops/items/open_folder_at.h"
#include "ops/transfer/place_file.h"
#include "ops/transfer/transfer_one.h"

namespace quorin::ops {
namespace {

using fs::EntryAction;

std::string joined(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

std::vector<std::string> parts_of(const std::filesystem::path& safe) {
  std::vector<std::string> parts;
  for (const auto& part : safe) parts.push_back(part.string());
  return parts;
}

// A real folder below `dir_fd`, never a link to one.
// A folder's bits: the stored ones, or 0755 when the archive has none,
// under the umask. Setuid, setgid and sticky are dropped, and the owner
// always keeps read, write and search, so the run can fill the folder and
// the user can remove it again.
mode_t folder_mode(std::optional<std::uint32_t> stored, mode_t umask) {
  const mode_t bits = stored ? static_cast<mode_t>((*stored & 0777) | 0700) : 0755;
  return bits & ~umask;
}

// A file's stored bits without setuid, setgid and sticky, under the umask;
// none keeps the bits the file was created with.
std::optional<mode_t> file_mode(std::optional<std::uint32_t> stored, mode_t umask) {
  if (!stored) return std::nullopt;
  return static_cast<mode_t>(*stored & 0777) & ~umask;
}

enum class FolderMade : std::uint8_t { Created, Merged, Failed };

// Creates the folder, or takes the real folder already there.
FolderMade make_or_merge_folder(int dir_fd, const std::string& name, mode_t mode) {
  if (::mkdirat(dir_fd, name.c_str(), mode) == 0) return FolderMade::Created;
  if (errno != EEXIST) return FolderMade::Failed;
  return open_folder_at(dir_fd, name).valid() ? FolderMade::Merged : FolderMade::Failed;
}

std::optional<base::FileTime> file_time_of(std::optional<std::int64_t> seconds) {
  if (!seconds) return std::nullopt;
  return base::FileTime{.seconds = *seconds, .nanoseconds = 0};
}

}  // namespace

ExtractJobSink::ExtractJobSink(TransferContext& context, std::filesystem::path destination,
                               std::optional<std::uint64_t> free_bytes, mode_t umask)
    : context_(context),
      destination_(std::move(destination)),
      destination_fd_(::open(destination_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      free_bytes_(free_bytes),
      umask_(umask),
      local_offset_(fs::local_utc_offset()),
      writes_(base::general_pool(), context.job, BackgroundFileWrites::Limits{},
              [this](const SmallFileWrite& file, bool placed) { count_written(file, placed); }) {}

ExtractJobSink::~ExtractJobSink() { finish_writes(); }

void ExtractJobSink::finish_writes() { writes_.finish(); }

ExtractJobSink::Folder ExtractJobSink::placed_folder(const std::string& relative) {
  if (const auto open = open_folders_.find(relative); open != open_folders_.end()) return open->second;
  base::UniqueFd fd = open_placed(relative);
  if (!fd.valid()) return nullptr;
  // Bounded well below the descriptor limit (files still being written keep
  // their own folder open); an archive that fills many folders in turn
  // opens them again after a clear.
  if (open_folders_.size() >= kMaxOpenFolders) open_folders_.clear();
  return open_folders_.emplace(relative, std::make_shared<const base::UniqueFd>(std::move(fd))).first->second;
}

base::UniqueFd ExtractJobSink::open_placed(const std::string& relative) const {
  base::UniqueFd at(::dup(destination_fd_.get()));
  if (relative.empty() || !at.valid()) return at;
  std::size_t start = 0;
  while (start <= relative.size() && at.valid()) {
    const std::size_t slash = std::min(relative.find('/', start), relative.size());
    at = open_folder_at(at.get(), relative.substr(start, slash - start));
    start = slash + 1;
  }
  return at;
}

void ExtractJobSink::fail_for(store::FailureReason why) {
  ++failed;
  if (!reason) reason = why;
}

void ExtractJobSink::add_result(const std::filesystem::path& path) {
  if (results.size() >= kMaxResults || std::find(results.begin(), results.end(), path) != results.end()) return;
  results.push_back(path);
}

void ExtractJobSink::add_result_in_order(const std::filesystem::path& path) {
  if (top_level_writing_ > 0) writes_.drain();
  add_result(path);
}

void ExtractJobSink::count_written(const SmallFileWrite& file, bool placed) {
  if (file.top_level) --top_level_writing_;
  if (!placed) {
    ++failed;
    return;
  }
  if (file.top_level) add_result(file.target);
  ++ok;
}

// The folder the entry's parents lead to, relative to the destination:
// known folders are followed to where they were placed, folders implied
// only by deeper paths are created (or merged with a real folder of that
// name) without a question. None when the entry is to be passed over.
std::optional<std::string> ExtractJobSink::resolve_parents(const std::vector<std::string>& parts) {
  std::string prefix;
  std::string placed;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    prefix = joined(prefix, parts[i]);
    if (const auto known = mapped_.find(prefix); known != mapped_.end()) {
      if (!known->second) {
        ++skipped;
        return std::nullopt;
      }
      placed = *known->second;
      continue;
    }
    // A file of that name may still be with the helpers: it lands first,
    // as it would have had it been written here.
    if (writes_.pending() > 0 && context_.taken.contains(destination_ / joined(placed, parts[i]))) writes_.drain();
    const base::UniqueFd parent = open_placed(placed);
    const mode_t mode = folder_mode(std::nullopt, umask_);
    const FolderMade made = parent.valid() ? make_or_merge_folder(parent.get(), parts[i], mode) : FolderMade::Failed;
    if (made == FolderMade::Failed) {
      ++failed;
      return std::nullopt;
    }
    placed = joined(placed, parts[i]);
    mapped_[prefix] = placed;
    if (made == FolderMade::Created) implied_.insert(placed);
  }
  return placed;
}

EntryAction ExtractJobSink::begin_entry(const fs::EntryInfo& entry) {
  if (stop || context_.job.cancelled() || !destination_fd_.valid()) return EntryAction::stop();
  const std::optional<std::filesystem::path> safe = fs::sanitize_entry_path(entry.path);
  if (!safe) {
    ++failed;
    return EntryAction::skip();
  }
  const std::vector<std::string> parts = parts_of(*safe);
  if (!within_job_depth(parts.size(), entry.is_folder)) {
    fail_for(store::FailureReason{.code = store::FailureCode::deep, .os_error = 0});
    return EntryAction::skip();
  }
  const std::optional<std::string> folder = resolve_parents(parts);
  if (!folder) return EntryAction::skip();
  const bool top_level = parts.size() == 1;
  if (entry.is_folder) return begin_folder(entry, safe->string(), *folder, parts.back(), top_level);

  std::optional<std::int64_t> time = entry.modified;
  if (time && !entry.time_is_utc) {
    if (local_offset_) *time -= *local_offset_;
  }
  if (time && *time <= 0) time.reset();
  EntryAction action = begin_file(entry, *folder, parts.back(), time, top_level);
  if (current_) current_->encrypted = entry.encrypted;
  return action;
}

EntryAction ExtractJobSink::begin_file(const fs::EntryInfo& entry, const std::string& folder, const std::string& name,
                                       std::optional<std::int64_t> time, bool top_level) {
  // An entry that cannot fit stops the run before it fills the volume.
  if (free_bytes_ && entry.size > *free_bytes_ - std::min(written_, *free_bytes_)) {
    out_of_space = true;
    fail_for(store::FailureReason{.code = store::FailureCode::full, .os_error = 0});
    return EntryAction::stop();
  }
  const ConflictItemInfo source{.modified = file_time_of(entry.modified), .size = entry.size, .is_folder = false};
  const TransferTarget target = transfer_one(context_, name, destination_ / folder, true, source);
  switch (target.kind) {
    case TransferTarget::Kind::Skip: ++skipped; return EntryAction::skip();
    case TransferTarget::Kind::Cancelled: return EntryAction::stop();
    case TransferTarget::Kind::Refused: ++failed; return EntryAction::skip();
    case TransferTarget::Kind::Place: break;
  }
  Current c;
  c.folder = placed_folder(folder);
  c.names.name = target.target.filename().string();
  if (c.folder) c.names.temp_name = context_.temporaries.copy_name_in(c.folder->get());
  // A small file of known size is read whole and written by a helper.
  const bool collect = entry.size > 0 && entry.size <= kSmallFile;
  if (c.folder && !collect) {
    c.file = base::UniqueFd(::openat(c.folder->get(), c.names.temp_name.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  }
  if (!c.folder || (!collect && !c.file.valid())) {
    ++failed;
    return EntryAction::skip();
  }
  c.target = target.target;
  c.names.time = time;
  c.names.mode = file_mode(entry.permissions, umask_);
  c.names.replace = target.replace_in_place;
  c.top_level = top_level;
  current_ = std::move(c);
  if (collect) return EntryAction::collect(&current_->bytes);
  return EntryAction::write(current_->file.get());
}

EntryAction ExtractJobSink::begin_folder(const fs::EntryInfo& entry, const std::string& safe, const std::string& folder,
                                         const std::string& name, bool top_level) {
  const mode_t mode = folder_mode(entry.permissions, umask_);
  // A folder record that comes after entries inside it was placed already;
  // a folder this run made for them still takes the record's bits.
  if (const auto known = mapped_.find(safe); known != mapped_.end()) {
    if (known->second && implied_.erase(*known->second) > 0) {
      if (const base::UniqueFd placed = open_placed(*known->second); placed.valid()) ::fchmod(placed.get(), mode);
    }
    return EntryAction::skip();
  }
  const ConflictItemInfo source{.modified = std::nullopt, .size = 0, .is_folder = true};
  const TransferTarget target = transfer_one(context_, name, destination_ / folder, true, source);
  switch (target.kind) {
    case TransferTarget::Kind::Skip:
      mapped_[safe] = std::nullopt;
      ++skipped;
      return EntryAction::skip();
    case TransferTarget::Kind::Cancelled: return EntryAction::stop();
    case TransferTarget::Kind::Refused:
      mapped_[safe] = std::nullopt;
      ++failed;
      return EntryAction::skip();
    case TransferTarget::Kind::Place: break;
  }
  const std::string placed_name = target.target.filename().string();
  const base::UniqueFd parent = open_placed(folder);
  const bool made = parent.valid() && (target.replace_in_place ? open_folder_at(parent.get(), placed_name).valid()
                                                               : ::mkdirat(parent.get(), placed_name.c_str(), mode) == 0);
  if (!made) {
    mapped_[safe] = std::nullopt;
    ++failed;
    return EntryAction::skip();
  }
  if (top_level) add_result_in_order(target.target);
  mapped_[safe] = joined(folder, placed_name);
  ++ok;
  context_.job.done_items.fetch_add(1);
  return EntryAction::skip();
}

bool ExtractJobSink::entry_progress(std::uint64_t bytes) {
  context_.job.done_bytes.fetch_add(bytes);
  if (current_) {
    written_ += bytes;
    if (free_bytes_ && written_ > *free_bytes_) {
      out_of_space = true;
      if (!reason) reason = store::FailureReason{.code = store::FailureCode::full, .os_error = 0};
      return false;
    }
  }
  if (context_.job.wait_if_paused()) return false;
  return !context_.job.cancelled();
}

void ExtractJobSink::end_entry(bool entry_ok) {
  if (!current_) return;
  Current c = std::move(*current_);
  current_.reset();
  if (entry_ok && !c.file.valid()) {
    if (c.top_level) ++top_level_writing_;
    writes_.add(SmallFileWrite{.folder = std::move(c.folder), .names = std::move(c.names), .bytes = std::move(c.bytes),
                               .target = std::move(c.target), .top_level = c.top_level});
    return;
  }
  const bool placed = c.file.valid() && finish_extracted_file(c.folder->get(), std::move(c.file), c.names, entry_ok);
  if (!placed) {
    ++failed;
    if (c.encrypted && !entry_ok) stop = true;
    return;
  }
  if (c.top_level) add_result_in_order(c.target);
  ++ok;
  context_.job.done_items.fetch_add(1);
}

}  // namespace quorin::ops
