/*
 * Launches an archiver command and prepares its output for the wrong-password test.
 */
#include "ops/archivers/start_archiver.h"

#include "base/utf8.h"

namespace quorin::ops {

std::expected<platform::PipedProcess, std::string> start_archiver(const ExternalArchiver& archiver,
                                                                  const ArchiverCommand& command) {
  // An error names the program only, never the arguments.
  const platform::ProcessLaunch launch{.program = archiver.program, .args = command.args};
  // An input that is present but empty still takes this path; only an absent one selects the
  // launch without input.
  if (command.input) return platform::start_piped_process(launch, std::string_view(*command.input));
  return platform::start_piped_process(launch);
}

std::string joined_archiver_output(std::string_view out, std::string_view err) {
  std::string joined = base::utf8_lossy(out);
  // The line feed keeps the streams apart, so a phrase cannot form from the end of one and the
  // start of the other.
  joined += '\n';
  joined += base::utf8_lossy(err);
  return joined;
}

}  // namespace quorin::ops
