#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fs/archives/archive_source.h"

namespace quorin::fs {

// How many entries a zip holds and their uncompressed size, as its listing
// counts them (a folder entry weighs nothing), read from the central
// directory alone: no entry's own header is visited. None when the end
// records or the directory are not where the end record says or hold
// anything unexpected (a split archive among them); the caller then lists
// the archive in full.
struct ZipTotals {
  std::uint64_t entries = 0;
  std::uint64_t size = 0;  // saturating
};
std::optional<ZipTotals> zip_directory_totals(const ArchiveSource& source);

}  // namespace quorin::fs
