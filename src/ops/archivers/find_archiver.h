#pragma once

#include <optional>
#include <string_view>

#include "ops/archivers/external_archiver.h"

namespace quorin::ops {

// The archiver to use for archives the program cannot read itself: "7zz"
// anywhere on the search path, else "7z", else "unrar". None when "PATH" is
// not set or names none of them.
std::optional<ExternalArchiver> find_archiver();

// The same over a given "PATH" value. Only absolute folders count (an empty
// or relative entry would run whatever sits in the working folder), and only
// a regular file the user may execute.
std::optional<ExternalArchiver> find_archiver_on(std::string_view search_path);

}  // namespace quorin::ops
