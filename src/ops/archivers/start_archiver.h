#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "ops/archivers/archiver_command.h"
#include "ops/archivers/external_archiver.h"
#include "platform/process/piped_process.h"

namespace quorin::ops {

// Starts the archiver with the command's arguments (no shell) and its input,
// if any, on standard input; the null device otherwise.
std::expected<platform::PipedProcess, std::string> start_archiver(const ExternalArchiver& archiver,
                                                                  const ArchiverCommand& command);

// What a failed run printed, as the wrong-password test reads it: standard
// output, a line feed, standard error, invalid UTF-8 replaced.
std::string joined_archiver_output(std::string_view out, std::string_view err);

}  // namespace quorin::ops
