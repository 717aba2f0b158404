#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// One member of an archive as its reader lists it.
struct ArchiveEntry {
  std::string name;  // the path inside the archive, "/"-separated, no empty or "." components
  std::uint64_t size = 0;
  std::optional<std::int64_t> modified;  // seconds since 1970
  // False when the stored time is local wall-clock time read as if it were
  // universal time; the listing then corrects it by the local offset.
  bool time_is_utc = true;
  std::uint64_t index = 0;  // position in the archive's own order
  bool is_folder = false;
  bool encrypted = false;
  bool operator==(const ArchiveEntry&) const = default;
};

// The members of one archive, shared read-only by everyone who holds it.
struct ArchiveListing {
  static constexpr std::size_t kMaxEntries = 2000;
  std::vector<ArchiveEntry> entries;  // in archive order, at most kMaxEntries
  std::uint64_t total_entries = 0;    // seen in all
  std::uint64_t total_size = 0;       // of all seen, saturating
  bool truncated = false;             // not every member could be listed
};

// A member path as the listing keeps it: runs of "/", "." components and a
// trailing "/" dropped. A leading "/" stays, so that callers can refuse the
// member. Empty when nothing remains.
std::string normalize_member_path(std::string_view path);

// Lists the archive file at the path (zip, 7z, tar, compressed tar) with
// its members; none when it is no archive or cannot be read.
std::shared_ptr<const ArchiveListing> archive_listing_ok(std::string_view path);

// Where archive members come from: archive_listing_ok, or a fake in tests.
using ArchiveLister = std::function<std::shared_ptr<const ArchiveListing>(std::string_view archive)>;

}  // namespace quorin::fs
