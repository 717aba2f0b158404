#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "fs/archives/archive_listing.h"

namespace quorin::fs {

// Lists, with a password, an archive the built-in readers cannot open at
// all: a 7z archive whose names are encrypted. The file layer has no reader
// for those, so the program hands in one (an external archiver) at start-up;
// without one such archives keep asking for a password.
using SealedArchiveLister = std::function<ListingState(std::string_view archive, const std::string& password)>;

// Set once at start-up (and by tests); an empty function removes it.
void set_sealed_archive_lister(SealedArchiveLister lister);

// The listing by the lister with the archive's remembered password: none
// without a lister, a password, or for an archive inside another archive
// (the lister reads files on disk only).
std::optional<ListingState> list_sealed_archive(std::string_view archive);

}  // namespace quorin::fs
