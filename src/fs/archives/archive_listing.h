#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// One entry of an archive as its reader lists it.
struct ArchiveEntry {
  std::string name;  // normalize_entry_path of the stored name, never empty
  std::uint64_t size = 0;  // uncompressed; 0 for folders
  std::optional<std::int64_t> modified;  // seconds since 1970
  // False when the stored time is local wall-clock time read as if it were
  // universal time (zip); consumers correct it by the local offset.
  bool time_is_utc = true;
  std::uint64_t index = 0;  // position in the archive's own order, unlisted entries counted
  bool is_folder = false;
  bool encrypted = false;
  bool operator==(const ArchiveEntry&) const = default;
};

// The entries of one archive, shared read-only by everyone who holds it;
// a holder may keep it after it left the cache.
struct ArchiveListing {
  static constexpr std::size_t kMaxEntries = 2000;
  std::vector<ArchiveEntry> entries;  // in archive order, at most kMaxEntries
  std::uint64_t total_entries = 0;    // seen in all
  std::uint64_t total_size = 0;       // of all seen, saturating
  bool truncated = false;             // not every entry could be listed
};

using SharedListing = std::shared_ptr<const ArchiveListing>;

// Whether an archive could be listed.
struct ListingState {
  enum class Kind : std::uint8_t { Ready, NeedsPassword, Unavailable };
  Kind kind = Kind::Unavailable;
  SharedListing listing;  // Ready only

  static ListingState ready(SharedListing l) { return {Kind::Ready, std::move(l)}; }
  static ListingState needs_password() { return {Kind::NeedsPassword, nullptr}; }
  static ListingState unavailable() { return {Kind::Unavailable, nullptr}; }
};

// The listing of an archive (a plain path or an archive location), from a
// small process-wide cache of the two archives listed last or freshly read.
// A cached entry is used while the real file behind it keeps its
// modification time. Listings and password refusals are cached; failures
// are not, so the next call tries again.
ListingState archive_listing(std::string_view path);
// The listing when it is Ready.
SharedListing archive_listing_ok(std::string_view path);
// Whether the cached listing of the archive a location lies in (an
// archive location, its archive part looked up) was cut short; none when
// that archive has no listing in the cache. Reads nothing from disk.
std::optional<bool> cached_listing_cut_short(std::string_view archive_location);
// Whether the cache holds a password refusal for exactly this path.
bool archive_listing_locked(std::string_view path);
// Drops the path's cached entry, so the next listing reads the archive again.
void forget_archive_listing(std::string_view path);

// Tests: an empty cache.
void clear_archive_listing_cache_for_tests();

// Paths as the archive stores compare them: component by component, so
// runs of "/" and "." components do not make two paths differ.
std::string archive_path_key(std::string_view path);

// Where archive entries come from: archive_listing_ok, or a fake in tests.
using ArchiveLister = std::function<SharedListing(std::string_view archive)>;

}  // namespace quorin::fs
