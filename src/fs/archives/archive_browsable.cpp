/*
 * Decides which paths open as archives, which lie inside one and which still wait for a password.
 * archive_browsable looks at a row's name and size alone, whereas archive_path_browsable asks the
 * lister about the outer archive. Locations are taken apart by parse_archive_location, one nesting
 * level per call.
 */
#include "fs/archives/archive_browsable.h"

#include "fs/archives/archive_entry_read.h"
#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_passwords.h"
#include "fs/locations/location.h"

namespace quorin::fs {

bool archive_browsable(const DirEntry& entry) {
  if (entry.is_folder || !is_archive_path(entry.path)) return false;
  return !is_archive_location(entry.path) || entry.size <= kMaxEntryRead;
}

bool archive_path_browsable(std::string_view path, const ArchiveLister& lister) {
  if (!is_archive_path(path)) return false;
  const std::optional<ArchiveParts> parts = parse_archive_location(path);
  if (!parts) return true;
  const SharedListing listing = lister(parts->archive);
  if (!listing) return false;
  const bool password_known = archive_password_known(parts->archive);
  for (const ArchiveEntry& e : listing->entries) {
    // A name can occur more than once in an archive, so an unsuitable match does not end the
    // search.
    if (e.name != parts->inner || e.is_folder || e.size > kMaxEntryRead) continue;
    if (!e.encrypted || password_known) return true;
  }
  return false;
}

bool location_in_archive(std::string_view location, std::string_view archive) {
  const std::string key = archive_path_key(archive);
  std::optional<ArchiveParts> parts = parse_archive_location(location);
  // Each round steps out one level: for a file in b.zip inside a.zip, first b.zip is compared,
  // then a.zip.
  while (parts) {
    if (archive_path_key(parts->archive) == key) return true;
    parts = parse_archive_location(parts->archive);
  }
  return false;
}

std::optional<std::string> archive_waiting_for_password(std::string_view location) {
  std::optional<ArchiveParts> parts = parse_archive_location(location);
  if (!parts || archive_password_known(parts->archive)) return std::nullopt;
  if (!archive_listing_locked(parts->archive) && !archive_needs_password(parts->archive)) return std::nullopt;
  return std::move(parts->archive);
}

}  // namespace quorin::fs
