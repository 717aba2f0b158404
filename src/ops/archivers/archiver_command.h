#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ops/archivers/external_archiver.h"

namespace quorin::ops {

// The arguments after the program and what goes to its standard input.
// A password always goes on standard input, never into the arguments,
// which every user can read in /proc: 7-Zip asks for it when no "-p" is
// given, unrar at a bare "-p". Without a password the empty forms keep the
// archiver from asking.
struct ArchiverCommand {
  std::vector<std::string> args;
  std::optional<std::string> input;
};

ArchiverCommand archiver_list_command(ArchiverFamily family, std::string_view archive,
                                      const std::optional<std::string>& password);

ArchiverCommand archiver_extract_command(ArchiverFamily family, std::string_view archive,
                                         const std::optional<std::string>& password, std::string_view destination);

}  // namespace quorin::ops
