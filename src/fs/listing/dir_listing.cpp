#include "fs/listing/dir_listing.h"

#include <fmt/format.h>

#include "base/exit_log.h"
#include "fs/locations/location.h"

namespace quorin::fs {
std::uint8_t listing_status_of(const IoError& error) {
  switch (error.kind) {
    case IoErrorKind::NotFound: return kListingNotFound;
    case IoErrorKind::PermissionDenied: return kListingPermissionDenied;
    default: return kListingFailed;
  }
}

std::expected<std::vector<DirEntry>, IoError> read_location(std::string_view location, ListingExtra* extra,
                                                            const ListingServices& services) {
  switch (location_kind(location)) {
    case LocationKind::Welcome:
    case LocationKind::Preview:
    case LocationKind::Terminal:
    case LocationKind::SidebarSection:
      return std::vector<DirEntry>{};
    case LocationKind::ThisPc:
    case LocationKind::Tag:
    case LocationKind::Trash:
    case LocationKind::Device:
    case LocationKind::Archive:
      return std::unexpected(IoError{.kind = IoErrorKind::Unsupported, .os_error = std::nullopt});
    case LocationKind::Path:
      break;
  }
  // A Trash item or any other virtual text names no folder on disk; it is
  // not looked up relative to the working folder.
  if (is_virtual_location(location)) {
    return std::unexpected(IoError{.kind = IoErrorKind::NotFound, .os_error = std::nullopt});
  }
  return list_folder_path(location, hidden_rules_for(location), extra, services);
}

std::expected<std::vector<DirEntry>, IoError> read_location(std::string_view location, ListingExtra* extra) {
  return read_location(location, extra, default_listing_services());
}

std::expected<std::vector<DirEntry>, IoError> list_location(std::string_view location) {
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
  const std::string number = error.os_error ? fmt::format("Some({})", *error.os_error) : std::string("None");
  return fmt::format("[cwd] read_dir 失败：{} · kind={} · errno={}", shown, io_error_kind_name(error.kind), number);
}

DirListing load_dir_listing(std::string_view location, const ListingServices& services) {
  ListingExtra extra;
  auto entries = read_location(location, &extra, services);
  if (entries) return DirListing{.entries = std::move(*entries), .extra = std::move(extra), .status = kListed};
  base::diag_log(read_dir_failure_line(location, entries.error()));
  return DirListing{.entries = {}, .extra = {}, .status = listing_status_of(entries.error())};
}

DirListing load_dir_listing(std::string_view location) {
  return load_dir_listing(location, default_listing_services());
}

}  // namespace quorin::fs
