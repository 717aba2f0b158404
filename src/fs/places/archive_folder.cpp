/*
 * Builds one folder level out of an archive's flat list of members. Each member below the wanted
 * prefix is folded into a map of direct children, so a folder appears even when only its contents
 * are listed. The map is then turned into rows, and these are sorted last.
 */
#include "fs/places/archive_folder.h"

#include <map>
#include <utility>

#include "base/saturating.h"
#include "fs/locations/location.h"
#include "fs/rows/entry_order.h"
#include "fs/rows/time_texts.h"

namespace quorin::fs {
namespace {

// What is gathered for one direct child. `time` stays empty for a folder that has no dated entry
// of its own; the counts cover every depth below it.
struct ArchiveChild {
  std::optional<std::int64_t> time;
  bool time_is_utc = true;
  std::uint64_t size = 0;
  std::uint64_t files_below = 0;
  std::uint64_t bytes_below = 0;
  std::uint64_t folders_below = 0;
};

}  // namespace

std::int64_t member_universal_time(std::int64_t stored, bool time_is_utc) {
  std::int64_t value = stored;
  if (!time_is_utc) {
    // The offset of the wall-clock reading taken as universal time is close;
    // the offset at the instant it gives is the one that was in force.
    if (const auto guess = local_utc_offset_at(stored)) {
      // With a stored value of 100000 and a first offset of 3600, the second lookup is at 96400;
      // if the offset there is 3600 too, the result is 96400. Without a first offset the stored
      // value is used as it is.
      const auto offset = local_utc_offset_at(stored - *guess);
      value = stored - offset.value_or(*guess);
    }
  }
  return value < 1 ? 0 : value;
}

std::vector<DirEntry> list_archive_location(std::string_view location, const ArchiveLister& lister,
                                            const ListingServices& services) {
  const auto parts = parse_archive_location(location);
  if (!parts) return {};
  const auto listing = lister ? lister(parts->archive) : nullptr;
  if (!listing) return {};
  const std::string prefix = parts->inner.empty() ? std::string() : parts->inner + "/";

  // The flag in the key keeps a file and a folder of the same name apart.
  std::map<std::pair<std::string, bool>, ArchiveChild> children;
  for (const ArchiveEntry& member : listing->entries) {
    if (!is_safe_archive_inner_path(member.name)) continue;
    // A name equal to the prefix is the listed folder itself and would give a child without a
    // name.
    if (!member.name.starts_with(prefix) || member.name.size() == prefix.size()) continue;
    const std::string_view rest = std::string_view(member.name).substr(prefix.size());
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
      // At prefix "a/", a 10-byte file "a/b/c.txt" leaves "b/c.txt", so folder "b" gains one file
      // and 10 bytes.
      ArchiveChild& child = children[{std::string(rest.substr(0, slash)), true}];
      if (member.is_folder) {
        ++child.folders_below;
      } else {
        ++child.files_below;
        child.bytes_below = base::saturating_add(child.bytes_below, member.size);
      }
      continue;
    }
    ArchiveChild& child = children[{std::string(rest), member.is_folder}];
    if (!member.is_folder) child.size = member.size;
    // Of repeated entries, a folder keeps the first time it was given, while a file takes the size
    // and time of the last.
    if (member.is_folder && child.time) continue;
    child.time = member.modified;
    child.time_is_utc = member.time_is_utc;
  }

  std::vector<DirEntry> entries;
  entries.reserve(children.size());
  for (const auto& [key, child] : children) {
    const auto& [name, is_folder] = key;
    auto path = archive_location(parts->archive, prefix + name);
    if (!path) continue;
    DirEntry entry;
    entry.name = name;
    entry.path = std::move(*path);
    entry.kind_text = services.kind_text(name, is_folder);
    if (child.time) entry.modified = FileTime{.seconds = member_universal_time(*child.time, child.time_is_utc), .nanoseconds = 0};
    entry.size = child.size;
    entry.folders_below = child.folders_below;
    entry.files_below = child.files_below;
    entry.bytes_below = child.bytes_below;
    entry.count_state = is_folder ? kCountKnown : kNothingToCount;
    entry.is_folder = is_folder;
    entries.push_back(std::move(entry));
  }
  sort_folders_first(entries, services);
  return entries;
}

}  // namespace quorin::fs
