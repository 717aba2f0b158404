#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "fs/archives/archive_listing.h"
#include "fs/listing/dir_entry.h"
#include "fs/listing/listing_services.h"

namespace quorin::fs {

// The universal time of a member's stored time: a local wall-clock time is
// corrected by the UTC offset of its own instant (so both sides of a
// daylight-saving change come out right); times below 1 become 0.
std::int64_t member_universal_time(std::int64_t stored, bool time_is_utc);

// One level of an archive's member tree as a folder: the direct members
// below the location's inner path, and folders made up from the paths of
// the members deeper down with their counts. Members whose paths could
// change where a location leads (NUL, 0x01, 0x02, a ".." component or a
// leading "/") are left out. An archive that cannot be listed lists empty.
std::vector<DirEntry> list_archive_location(std::string_view location, const ArchiveLister& lister,
                                            const ListingServices& services);

}  // namespace quorin::fs
