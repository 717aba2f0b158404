#pragma once

#include <optional>
#include <string>

namespace quorin::store {

// The text of a store file as its reader takes it. Every writer ends each
// line with a line feed, so a file whose last line lacks one was cut short
// (a crash or a full disk while it was written elsewhere, a copy stopped
// half way): when only that line is not well-formed UTF-8 (the cut split a
// character), the line is dropped and the rest read. None when the bytes
// are not UTF-8 otherwise.
std::optional<std::string> utf8_text_without_cut_tail(std::string bytes);

}  // namespace quorin::store
