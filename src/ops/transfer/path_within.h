#pragma once

#include <filesystem>

namespace quorin::ops {

// Whether `inner` is `outer` or lies below it, compared component by
// component after lexical normalisation (so "/a/bc" is not below "/a/b").
bool path_within(const std::filesystem::path& inner, const std::filesystem::path& outer);

// Whether the folder `outer` (not followed when it is a link) is the folder
// `inner` resolves to or one of its real ancestors, compared by device and
// inode along the real path up from `inner`; so a destination reached
// through a link into the folder counts as inside it. False when either
// cannot be read.
bool folder_holds(const std::filesystem::path& outer, const std::filesystem::path& inner);

// Whether pasting `item` into `destination` would put a folder into itself
// or below itself: by path, or by the destination's real ancestors.
bool pasted_into_itself(const std::filesystem::path& item, const std::filesystem::path& destination);

}  // namespace quorin::ops
