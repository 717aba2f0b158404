#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorin::text {

// Edits of a string that leave no copy of its bytes in memory it gives up
// or no longer uses: a field's text may be a password. Bytes moved by an
// edit are zeroed where they were, and a buffer that is outgrown is zeroed
// before it is freed.

// Zeroes the whole buffer (its unused capacity too) and empties the string.
void wipe_string(std::string& s);
// Removes `count` bytes at `pos` and zeroes the tail the removal vacated.
void erase_wiping(std::string& s, std::size_t pos, std::size_t count);
// Inserts `bytes` at `pos`; a buffer too small is copied into a larger one
// and zeroed first.
void insert_wiping(std::string& s, std::size_t pos, std::string_view bytes);
// Appends `bytes` the same way.
void append_wiping(std::string& s, std::string_view bytes);

}  // namespace quorin::text
