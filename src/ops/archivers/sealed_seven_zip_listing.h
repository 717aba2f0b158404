#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fs/archives/archive_listing.h"
#include "ops/archivers/external_archiver.h"

namespace quorin::ops {

// A 7z archive whose names are encrypted, listed by the external archiver
// with the password: Ready with its members (at most the listing's cap,
// names normalised as the built-in readers do, files marked encrypted,
// times as the archiver printed them: local wall-clock time),
// NeedsPassword when the archiver refuses the password, else Unavailable
// (no archiver, or it failed).
fs::ListingState list_sealed_seven_zip(std::string_view archive, const std::string& password);

// The same with a given archiver (none: Unavailable).
fs::ListingState list_sealed_seven_zip_with(const std::optional<ExternalArchiver>& archiver, std::string_view archive,
                                            const std::string& password);

}  // namespace quorin::ops
