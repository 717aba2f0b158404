/*
 * Connects the preview's archive reading to the archive browser: once registered, the reader
 * fetches an entry and hands its bytes on as a vector.
 */
#include "preview/requests/archive_browser_reader.h"

#include "fs/archives/archive_entry_read.h"
#include "preview/requests/archive_item.h"

namespace quorin::preview {

std::optional<std::vector<std::uint8_t>> read_member_with_archive_browser(const std::string& archive,
                                                                          const std::string& inner,
                                                                          std::uint64_t max_bytes) {
  std::optional<std::string> bytes = fs::read_archive_entry(archive, inner);
  // The limit is held against the whole entry after reading; exactly max_bytes still passes.
  if (!bytes || bytes->size() > max_bytes) return std::nullopt;
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

void connect_archive_browser_reader() { set_archive_entry_reader(&read_member_with_archive_browser); }

}  // namespace quorin::preview
