#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/listing_services.h"
#include "platform/files/trash.h"

namespace quorin::fs {

// One item found in a Trash folder.
struct TrashItem {
  std::string path;                   // where it lies in the Trash
  std::optional<std::string> origin;  // where it is to be put back
  std::optional<FileTime> deleted;    // when it was trashed
  std::uint64_t size = 0;
  bool is_folder = false;
};

// Whether the home Trash could be read when the merged Trash was last
// listed: the empty Trash view shows a permission notice for "denied".
enum TrashAccess : std::uint8_t {
  kTrashAccessUnknown = 0,
  kTrashReadable = 1,  // or failed for another reason
  kTrashDenied = 2,
};
std::uint8_t trash_access();

// Opening the home Trash's items folder is refused for lack of permission
// (false without a home Trash or when it opens or fails otherwise).
bool trash_access_denied(const std::optional<platform::TrashFolder>& home);
bool trash_access_denied();

// The put-back path a record's decoded Path names, or none when it must not
// be trusted: a control character, an empty, "." or ".." component, or the
// wrong form for its Trash (absolute for the home Trash; relative to the
// volume's top elsewhere, which then cannot leave it).
std::optional<std::string> trash_origin(std::string_view recorded, const platform::TrashFolder& folder);

// Appends the items of one Trash folder; an unreadable folder adds nothing,
// an item without metadata is left out.
void list_trash_folder(const platform::TrashFolder& folder, std::vector<TrashItem>& items);

// The Trash folders the merged Trash reads: the home Trash and those at the
// top of every other volume.
struct TrashSources {
  std::optional<platform::TrashFolder> home;
  std::vector<platform::TrashFolder> volumes;
};
TrashSources trash_sources();

// One entry per item of every Trash folder, under the name it had before it
// was trashed (its name in the Trash when there is no trusted origin), with
// the time it was trashed; sorted. Never fails.
std::vector<DirEntry> list_merged_trash(const TrashSources& sources, const ListingServices& services);
std::vector<DirEntry> list_merged_trash(const ListingServices& services);

}  // namespace quorin::fs
