/*
 * Answers what an archive contains from a small process-wide cache, reading the archive only when
 * no fresh entry exists. A path key finds the entry and a modification time decides whether it
 * still holds; a miss detects the kind, opens the source, runs the reader and stores the result.
 * One mutex guards the cache for lookups and changes but is not held while an archive is read, so
 * a slow archive does not block lookups of others.
 */
#include "fs/archives/archive_listing.h"

#include <sys/stat.h>

#include <filesystem>
#include <mutex>

#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_list_read.h"
#include "fs/archives/archive_source.h"
#include "fs/archives/sealed_archive_lister.h"
#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

constexpr std::size_t kCachedArchives = 2;

struct Stamp {
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  bool operator==(const Stamp&) const = default;
};

struct ListingCacheEntry {
  std::string key;
  std::optional<Stamp> stamp;
  SharedListing listing;  // null: the archive asked for a password
};

struct ListingCache {
  std::mutex lock;
  std::vector<ListingCacheEntry> entries;  // oldest first
};

ListingCache& cache() {
  static ListingCache c;
  return c;
}

// The modification time of the file on disk behind the path: the path
// itself, or the outermost archive of an archive location.
std::optional<Stamp> stamp_of(std::string_view path) {
  std::string real = is_archive_location(path) ? archive_file_path(path).value_or(std::string()) : std::string(path);
  struct stat st {};
  if (real.empty() || ::stat(real.c_str(), &st) != 0) return std::nullopt;
  return Stamp{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

}  // namespace

std::string archive_path_key(std::string_view path) {
  // "/a//b/./c.zip/" normalizes to "/a/b/c.zip/"; the loop then removes the last slash but leaves
  // a bare "/" whole.
  std::string key = std::filesystem::path(path).lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

ListingState archive_listing(std::string_view path) {
  // Taken before the read: a file that changes while it is being read is cached under its older
  // time, so the next call sees a different stamp and reads again.
  const std::optional<Stamp> stamp = stamp_of(path);
  const std::string key = archive_path_key(path);
  {
    ListingCache& c = cache();
    std::lock_guard lock(c.lock);
    for (const ListingCacheEntry& e : c.entries) {
      if (e.key != key) continue;
      // A file that has vanished gives no stamp, which also differs from a stored one.
      if (e.stamp != stamp) break;  // stale: read again
      return e.listing ? ListingState::ready(e.listing) : ListingState::needs_password();
    }
  }
  const std::optional<ArchiveKind> kind = archive_kind(path);
  if (!kind) return ListingState::unavailable();
  const std::optional<ArchiveSource> source = open_archive_source(path);
  if (!source) return ListingState::unavailable();
  ListingState state = read_archive_listing(*kind, *source, path);
  // A 7z archive with encrypted names is refused by the built-in reader even
  // when its password is known: then the password lister reads it.
  if (state.kind == ListingState::Kind::NeedsPassword && kind->tag == ArchiveKindTag::seven_zip) {
    // When the lister returns none, the refusal stands and is cached below.
    if (std::optional<ListingState> sealed = list_sealed_archive(path)) state = std::move(*sealed);
  }
  if (state.kind == ListingState::Kind::Unavailable) return state;

  ListingCache& c = cache();
  std::lock_guard lock(c.lock);
  // Another thread may have stored the same path while this one read without the lock; dropping
  // that entry, or a stale one, keeps one entry per key.
  std::erase_if(c.entries, [&](const ListingCacheEntry& e) { return e.key == key; });
  // With A and B cached, storing C drops A and leaves B and C. A hit does not move its entry, so
  // the order is that of storing, not of last use.
  if (c.entries.size() >= kCachedArchives) c.entries.erase(c.entries.begin());
  c.entries.push_back(ListingCacheEntry{.key = key, .stamp = stamp, .listing = state.listing});
  return state;
}

SharedListing archive_listing_ok(std::string_view path) {
  ListingState state = archive_listing(path);
  return state.kind == ListingState::Kind::Ready ? std::move(state.listing) : nullptr;
}

std::optional<bool> cached_listing_cut_short(std::string_view archive_location) {
  const std::optional<ArchiveParts> parts = parse_archive_location(archive_location);
  if (!parts) return std::nullopt;
  const std::string key = archive_path_key(parts->archive);
  ListingCache& c = cache();
  std::lock_guard lock(c.lock);
  for (const ListingCacheEntry& e : c.entries) {
    // Stamps are not compared here, so the answer describes the archive as it was last read. A
    // password refusal has no listing and ends in none.
    if (e.key == key && e.listing) return e.listing->truncated;
  }
  return std::nullopt;
}

bool archive_listing_locked(std::string_view path) {
  const std::string key = archive_path_key(path);
  ListingCache& c = cache();
  std::lock_guard lock(c.lock);
  for (const ListingCacheEntry& e : c.entries) {
    if (e.key == key && !e.listing) return true;
  }
  return false;
}

void forget_archive_listing(std::string_view path) {
  const std::string key = archive_path_key(path);
  ListingCache& c = cache();
  std::lock_guard lock(c.lock);
  std::erase_if(c.entries, [&](const ListingCacheEntry& e) { return e.key == key; });
}

void clear_archive_listing_cache_for_tests() {
  ListingCache& c = cache();
  std::lock_guard lock(c.lock);
  c.entries.clear();
}

}  // namespace quorin::fs
