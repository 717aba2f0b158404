#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fs/archives/archive_listing.h"
#include "fs/listing/dir_entry.h"

namespace quorin::fs {

// Whether a listed row opens as an archive, judged without reading it:
// not a folder, an archive by name, and, inside an archive, no larger than
// an entry the program reads into memory. Rows that pass show the archive
// mark.
bool archive_browsable(const DirEntry& entry);

// Whether opening the path browses it as an archive. A plain archive file
// always does (whether it exists plays no part). An archive inside an
// archive does when the outer listing holds it as a file of at most the
// in-memory read limit that is not encrypted, or whose archive's password
// is known in this run; an outer archive that cannot be listed says no.
bool archive_path_browsable(std::string_view path, const ArchiveLister& lister = archive_listing_ok);

// Whether the location lies inside the archive: in it, or in an archive
// that lies inside it. Archive paths compare as the password store does.
bool location_in_archive(std::string_view location, std::string_view archive);

// The archive of an archive location that cannot be browsed for want of a
// password: none is known for it in this run, and its listing asked for one
// or the last password tried on it failed. None otherwise.
std::optional<std::string> archive_waiting_for_password(std::string_view location);

}  // namespace quorin::fs
