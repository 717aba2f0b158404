#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::app {

// The log the "text-preview" scenario scrolls through: 60,000 lines, job
// numbers zero-padded to six digits, "[error]" every 397th line, "[warn]"
// every 97th, "[info]" otherwise.
inline constexpr std::uint32_t kTextPreviewLines = 60000;
std::string_view text_preview_level(std::uint32_t k);
std::string text_preview_line(std::uint32_t k);
std::string text_preview_content();

// "quorin-bench/text-preview.log" inside the private folder `dir`: a file
// of exactly the right length is used as it stands, anything else there is
// replaced. None when it could not be made (the next frame tries again).
std::optional<std::string> ensure_text_preview_file(std::string_view dir);

// The flat folder "quorin-flatdir-<count>" inside the private folder `dir`
// holding the one-byte files "item_000000.txt" …: a folder that already
// holds exactly `count` regular files is used as it stands; a partial one
// is completed. None when the folder or a file could not be made, or when
// something other than a regular file stands in the way.
inline constexpr std::uint32_t kBigDirEntries = 100000;
inline constexpr std::uint32_t kEnterDirEntries = 200000;  // the folder "enter-big-dir" enters
std::optional<std::string> ensure_big_dir(std::string_view dir, std::uint32_t count = kBigDirEntries);

}  // namespace quorin::app
