#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// The text of a store file as its reader takes it. Every writer ends each
// line with a line feed, so a file whose last line lacks one was cut short
// (a crash or a full disk while it was written elsewhere, a copy stopped
// half way): when only that line is not well-formed UTF-8 (the cut split a
// character), the line is dropped and the rest read. None when the bytes
// are not UTF-8 otherwise.
std::optional<std::string> utf8_text_without_cut_tail(std::string bytes);

// The text of a store read line by line (settings a user edits by hand): a
// line that is not well-formed UTF-8 costs only itself, so one bad byte
// never resets the rest. Comment lines ("#" first) are never decoded and
// leave silently; `dropped` gets the 1-based number of every other line left
// out.
std::string utf8_lines_only(std::string_view bytes, std::vector<std::size_t>* dropped = nullptr);

// The 1-based numbers of the lines that are not well-formed UTF-8, comment
// lines left out: what a store whose reader judges each line itself
// reports of the lines it will skip.
std::vector<std::size_t> non_utf8_lines(std::string_view bytes);

}  // namespace quorin::store
