#pragma once

#include <cstdint>
#include <string_view>

#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_source.h"

namespace quorin::fs {

// How far a listing reads: entries kept, and decoded bytes of a tar stream
// or a single compressed file, so a listing never decodes without end.
struct ListingCaps {
  std::size_t entries = ArchiveListing::kMaxEntries;
  std::uint64_t decoded_bytes = 536870912;  // 512 MiB
};

// Lists the source with the reader of its kind: a listing (marked truncated
// where a cap was reached or a tar stream broke part way), NeedsPassword
// for a 7z archive whose names are encrypted, else Unavailable.
ListingState read_archive_listing(const ArchiveKind& kind, const ArchiveSource& source, std::string_view path,
                                  const ListingCaps& caps = {});

// Whether a libarchive failure is the 7z reader's refusal of encrypted
// headers (a password is needed to learn the names).
bool is_encrypted_header_error(archive* reader);

}  // namespace quorin::fs
