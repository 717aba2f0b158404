/*
 * Reads one listed archive entry into memory, with a hard limit on its size. The listing is
 * consulted first, so an absent, oversized or locked entry is turned down before a reader is
 * opened. Then the headers are walked from the start until the listed entry is reached, and
 * read_capped collects its bytes.
 */
#include "fs/archives/archive_entry_read.h"

#include <archive_entry.h>

#include <algorithm>
#include <array>

#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_names.h"
#include "fs/archives/archive_passwords.h"
#include "fs/archives/archive_source.h"

namespace quorin::fs {
namespace {

// Reads the data the reader stands at, one byte past the cap at most.
std::optional<std::string> read_capped(archive* reader) {
  std::string bytes;
  std::array<char, 65536> buffer{};
  for (;;) {
    // With exactly 33554432 bytes collected, one more byte is asked for; if it arrives, the check
    // after the loop refuses the entry, whatever size the archive stated.
    const std::size_t want = static_cast<std::size_t>(
        std::min<std::uint64_t>(buffer.size(), kMaxEntryRead + 1 - bytes.size()));
    if (want == 0) break;
    const la_ssize_t n = archive_read_data(reader, buffer.data(), want);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
  }
  if (bytes.size() > kMaxEntryRead) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> read_archive_entry(std::string_view archive_path, std::string_view entry_name) {
  const SharedListing listing = archive_listing_ok(archive_path);
  if (!listing) return std::nullopt;
  const auto found = std::find_if(listing->entries.begin(), listing->entries.end(), [&](const ArchiveEntry& e) {
    return !e.is_folder && e.name == entry_name;
  });
  if (found == listing->entries.end()) return std::nullopt;
  const std::optional<std::string> password = archive_password(archive_path);
  if (found->encrypted && !password) return std::nullopt;
  if (found->size > kMaxEntryRead) return std::nullopt;
  const std::optional<ArchiveKind> kind = archive_kind(archive_path);
  const std::optional<ArchiveSource> source = open_archive_source(archive_path);
  if (!kind || !source) return std::nullopt;
  const Utf8NamesScope names;
  ArchiveHandle reader = open_archive_reader(*kind, *source, password);
  if (!reader) return std::nullopt;
  archive_entry* entry = nullptr;
  for (std::uint64_t index = 0;; ++index) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF || status < ARCHIVE_WARN) return std::nullopt;
    // The index counts each header, passed-over ones included, as the listing did. A single
    // compressed file has one entry, whose listed name may come from the gzip header, so it
    // matches without a comparison.
    bool match = index == found->index || kind->tag == ArchiveKindTag::single_file;
    if (kind->tag == ArchiveKindTag::seven_zip) {
      // For 7z the name decides instead of the index, decoded and normalized as in the listing so
      // that both sides compare alike.
      const char* raw = archive_entry_pathname(entry);
      match = normalize_entry_path(decode_entry_name(raw != nullptr ? raw : ""), EntrySeparators::slash) == entry_name;
    }
    if (match) return read_capped(reader.get());
  }
}

}  // namespace quorin::fs
