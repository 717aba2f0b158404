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
    if (e.name != parts->inner || e.is_folder || e.size > kMaxEntryRead) continue;
    if (!e.encrypted || password_known) return true;
  }
  return false;
}

}  // namespace quorin::fs
