#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorin::ops {

// The n-th name tried for a new item called `base`: the base itself for
// n = 1, else its stem, a blank, n and its extension ("untitled file 3.txt").
// The extension starts at the last dot unless that dot leads the name.
std::string untitled_item_name(std::string_view base, int n);

// Creates a new empty file (mode 0666 before the umask) or a new folder in
// `folder`, under the first free name among untitled_item_name(base, 1 …
// 9998). Each name is claimed by the creation itself, which fails on an
// existing item, so nothing is overwritten and no other process can slip in
// between a check and the creation. Gives the name created, or the errno of
// the failure (EEXIST when every name is taken).
std::expected<std::string, int> create_untitled_item(const std::filesystem::path& folder, std::string_view base,
                                                     bool as_folder);

}  // namespace quorin::ops
