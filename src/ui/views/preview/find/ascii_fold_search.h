#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quorin::ui {

// Whether every byte is below 0x80.
bool is_ascii_text(std::string_view text);

// The first place at or after `from` where `lower_needle` (lower-case ASCII,
// not empty) stands in `line` with ASCII letters of either case; npos when
// nowhere.
std::size_t find_folded_ascii_from(std::string_view line, std::string_view lower_needle, std::size_t from);

// The first place at or after `from` where `needle` (not empty) stands in
// `line` byte for byte; npos when nowhere. For the short lines of a text
// this beats memmem, which prepares the needle anew on every call.
std::size_t find_bytes_from(std::string_view line, std::string_view needle, std::size_t from);

// The first of `lines` from `from` that may hold `needle` (not empty; with
// `fold` lower-case ASCII): one that holds it byte for byte, or with ASCII
// letters of either case, or, with `fold`, one with characters beyond
// ASCII, whose case folding only a walk over its characters can tell.
// `lines.size()` when none. Passing over the lines that cannot hold it in
// one loop keeps a search of a long text near the speed of reading it.
std::size_t first_line_holding(std::span<const std::string> lines, std::size_t from, std::string_view needle,
                               bool fold);

}  // namespace quorin::ui
