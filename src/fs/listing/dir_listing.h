#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/folder_listing.h"
#include "fs/listing/listing_names.h"
#include "fs/locations/io_error.h"
#include "fs/listing/listing_services.h"

namespace quorin::fs {

// How a listing ended; the caller turns it into the tab's message.
enum ListingStatus : std::uint8_t {
  kListed = 0,
  kListingNotFound = 1,
  kListingPermissionDenied = 2,
  kListingFailed = 3,
};

// The status a failed listing ends in.
std::uint8_t listing_status_of(const IoError& error);

struct DirListing {
  std::vector<DirEntry> entries;  // empty on a failure
  ListingExtra extra;             // empty on a failure
  std::uint8_t status = kListed;
  ListingNames names;             // a folder on disk's sort names; else empty
};

// Lists any location, by its form: the start page, preview, terminal and
// sidebar-section locations list nothing; a path is listed as a folder with
// the current hidden-item rules; This PC, the merged Trash, tags, devices
// and archives are listed from their own sources and never fail; a virtual
// location that is no known form fails as not found. `names`, when given,
// receives the sort names of a folder on disk (list_folder_path).
std::expected<std::vector<DirEntry>, IoError> read_location(std::string_view location, ListingExtra* extra,
                                                            const ListingServices& services,
                                                            ListingNames* names = nullptr);
std::expected<std::vector<DirEntry>, IoError> read_location(std::string_view location, ListingExtra* extra);

// read_location without an extra record.
std::expected<std::vector<DirEntry>, IoError> list_location(std::string_view location);

// read_location with an extra record and a folder's sort names, as a
// DirListing. A failure writes the
// diagnostic line "[cwd] read_dir 失败：<location> · kind=<kind> · errno=<Some(n) or None>".
DirListing load_dir_listing(std::string_view location, const ListingServices& services);
DirListing load_dir_listing(std::string_view location);

// The diagnostic line of a failed listing.
std::string read_dir_failure_line(std::string_view location, const IoError& error);

}  // namespace quorin::fs
