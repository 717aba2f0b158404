/*
 * Reads a member named by an archive location through a replaceable reader kept in one
 * mutex-guarded slot; without a reader there is no result.
 */
#include "preview/requests/archive_item.h"

#include <mutex>

#include "fs/locations/location.h"

namespace quorin::preview {

namespace {

struct ReaderSlot {
  std::mutex mutex;
  ArchiveEntryReader reader;
};
ReaderSlot& slot() {
  static ReaderSlot s;
  return s;
}

}  // namespace

void set_archive_entry_reader(ArchiveEntryReader reader) {
  std::lock_guard lock(slot().mutex);
  slot().reader = std::move(reader);
}

std::optional<std::vector<std::uint8_t>> read_archive_item(std::string_view location, std::uint64_t max_bytes) {
  const auto parts = fs::parse_archive_location(location);
  // An empty inner path names no member to read.
  if (!parts || parts->inner.empty()) return std::nullopt;
  ArchiveEntryReader reader;
  {
    // The reader is copied out so that the lock is not held during the read itself.
    std::lock_guard lock(slot().mutex);
    reader = slot().reader;
  }
  if (!reader) return std::nullopt;
  return reader(parts->archive, parts->inner, max_bytes);
}

}  // namespace quorin::preview
