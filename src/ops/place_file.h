#pragma once

#include <string>

#include "ops/op_result.h"

namespace quorin::ops {

// A name for a file being written in a folder; it becomes the real name only
// by place_temporary, so readers never see a half-written file.
std::string temporary_name();

// Renames dir/temp onto dir/name: over an existing entry when `replace` is
// set (the entry itself is replaced, never what a link there points to), else
// only when the name is still free (EEXIST otherwise).
OpResult place_temporary(int dir_fd, const std::string& temp, const std::string& name, bool replace);

}  // namespace quorin::ops
