/*
 * Turns a location into its entries by handing it to the source that fits its form, and turns
 * failures into a status. read_location makes the choice and returns errors as values.
 * list_location passes them on unlogged, as sub-folder loads use it, while load_dir_listing folds
 * them into a DirListing and writes a diagnostic line.
 */
#include "fs/listing/dir_listing.h"

#include <fmt/format.h>

#include "base/exit_log.h"
#include "fs/devices/device_listing.h"
#include "fs/locations/location.h"
#include "fs/places/archive_folder.h"
#include "fs/places/merged_trash.h"
#include "fs/places/tag_folder.h"
#include "fs/places/this_pc.h"

namespace quorin::fs {
std::uint8_t listing_status_of(const IoError& error) {
  switch (error.kind) {
    case IoErrorKind::NotFound: return kListingNotFound;
    case IoErrorKind::PermissionDenied: return kListingPermissionDenied;
    // All other kinds share one status, so the exact kind and error number survive only in the
    // diagnostic line.
    default: return kListingFailed;
  }
}

std::expected<std::vector<DirEntry>, IoError> read_location(std::string_view location, ListingExtra* extra,
                                                            const ListingServices& services, ListingNames* names) {
  switch (location_kind(location)) {
    case LocationKind::Welcome:
    case LocationKind::Preview:
    case LocationKind::Terminal:
    case LocationKind::SidebarSection:
      return std::vector<DirEntry>{};
    case LocationKind::ThisPc:
      return list_this_pc(extra, services);
    case LocationKind::Trash:
      return list_merged_trash(services);
    case LocationKind::Tag: {
      const auto id = parse_tag_location(location);
      // A tag location whose id cannot be parsed shows as an empty listing, not as an error.
      if (!id) return std::vector<DirEntry>{};
      return list_tag_location(*id, services);
    }
    case LocationKind::Device:
      return list_device_location(location, services);
    case LocationKind::Archive:
      // The services may bring their own archive reader; archive_listing_ok stands in when they
      // bring none.
      return list_archive_location(location, services.archive_members ? services.archive_members : archive_listing_ok,
                                   services);
    case LocationKind::Path:
      break;
  }
  // A Trash item or any other virtual text names no folder on disk; it is
  // not looked up relative to the working folder.
  if (is_virtual_location(location)) {
    return std::unexpected(IoError{.kind = IoErrorKind::NotFound, .os_error = std::nullopt});
  }
  // Only this branch receives `names`, and the hide rules are looked up anew for each listing.
  return list_folder_path(location, hidden_rules_for(location), extra, services, names);
}

std::expected<std::vector<DirEntry>, IoError> read_location(std::string_view location, ListingExtra* extra) {
  return read_location(location, extra, default_listing_services());
}

std::expected<std::vector<DirEntry>, IoError> list_location(std::string_view location) {
  // With neither an extra record nor sort names asked for, hidden items go uncounted, and
  // ingest_children_chunk makes the children's sort names itself.
  return read_location(location, nullptr);
}

std::string read_dir_failure_line(std::string_view location, const IoError& error) {
  // A NUL byte would end the log line early: it is written as "\0".
  std::string shown;
  for (char c : location) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  // An error number of 13 reads "Some(13)". The not-found error read_location makes for virtual
  // text carries no number and reads "None".
  const std::string number = error.os_error ? fmt::format("Some({})", *error.os_error) : std::string("None");
  return fmt::format("[cwd] read_dir 失败：{} · kind={} · errno={}", shown, io_error_kind_name(error.kind), number);
}

DirListing load_dir_listing(std::string_view location, const ListingServices& services) {
  ListingExtra extra;
  ListingNames names;
  auto entries = read_location(location, &extra, services, &names);
  if (entries) {
    return DirListing{.entries = std::move(*entries), .extra = std::move(extra), .status = kListed, .names = std::move(names)};
  }
  base::diag_log(read_dir_failure_line(location, entries.error()));
  // `extra` may be partly filled by now, since a folder listing records its rule mask before
  // opening the folder; a failure returns fresh empty records instead.
  return DirListing{.entries = {}, .extra = {}, .status = listing_status_of(entries.error()), .names = {}};
}

DirListing load_dir_listing(std::string_view location) {
  return load_dir_listing(location, default_listing_services());
}

}  // namespace quorin::fs
