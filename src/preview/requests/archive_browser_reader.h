#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::preview {

// One archive member read whole by the archive browser, none when it is
// missing, encrypted without a remembered password, unreadable, or larger
// than `max_bytes` (or the browser's own cap for one entry).
std::optional<std::vector<std::uint8_t>> read_member_with_archive_browser(const std::string& archive,
                                                                          const std::string& inner,
                                                                          std::uint64_t max_bytes);

// Makes archive members previewable: the preview reads them through the
// archive browser from now on.
void connect_archive_browser_reader();

}  // namespace quorin::preview
