#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace quorin::store {

// The lines of a file that carries window snapshots (session.ini,
// layouts.ini) as its reader takes them: trimmed, without empty lines and
// comments. A line that is not UTF-8 text (a hand edit in another encoding,
// a damaged sector) costs only itself and moves no neighbour into another
// block or tab: when its first word opens something, the word alone stays
// (a block with `block_word` then has no name or position, a "T" tab does
// not read and is passed over, an "S" or "L" node fails its tree); any
// other such line is left out.
std::vector<std::string_view> snapshot_file_lines(std::string_view text, std::string_view block_word);

}  // namespace quorin::store
