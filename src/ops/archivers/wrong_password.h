#pragma once

#include <string_view>

#include "ops/archivers/external_archiver.h"

namespace quorin::ops {

// Whether a failed archiver run means the password was wrong: unrar's exit
// code 11, or 7-Zip saying "Wrong password" in its output (standard output,
// a line feed and standard error joined).
bool is_wrong_password_output(ArchiverFamily family, int exit_status, std::string_view joined_output);

}  // namespace quorin::ops
