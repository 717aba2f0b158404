/*
 * Runs the archiver as a child process and turns its end into an outcome. Two threads drain its
 * output pipes, one of them updating the job's progress, while the calling thread polls for a
 * cancel or the exit. The inner block joins both threads before their texts are examined.
 */
#include "ops/archivers/extract_with_7zz.h"

#include <thread>

#include "ops/archivers/archiver_progress.h"
#include "ops/archivers/start_archiver.h"
#include "ops/archivers/wrong_password.h"

namespace quorin::ops {

ExtractOutcome extract_with_7zz(const ExternalArchiver& archiver, std::string_view archive,
                                const std::optional<std::string>& password, std::string_view destination,
                                FileJob& job, std::uint64_t total_bytes) {
  auto child = start_archiver(archiver, archiver_extract_command(archiver.family, archive, password, destination));
  if (!child) return ExtractOutcome::Failed;
  std::string out;
  std::string err;
  bool killed = false;
  std::optional<int> status;
  {
    std::jthread out_reader([&out, &job, total_bytes, pipe = child->take_stdout()]() mutable {
      out = read_archiver_progress(std::move(pipe), job, total_bytes);
    });
    std::jthread err_reader([&err, pipe = child->take_stderr()]() mutable { err = read_archiver_errors(std::move(pipe)); });
    for (;;) {
      // The flag limits the kill to one call; the loop then goes on until the exit is seen.
      if (job.cancelled() && !killed) {
        child->kill();
        killed = true;
      }
      const auto exited = child->poll_exit();
      // An empty outer result means that polling failed; an empty inner one means that the child
      // is still running.
      if (!exited) break;
      if (*exited) {
        status = **exited;
        break;
      }
      std::this_thread::sleep_for(kArchiverPollInterval);
    }
    // Without this, joining the readers could wait indefinitely on a child that is still running.
    if (!status) child->kill();  // the readers then see the end of data
  }
  // Tested first, so a cancelled job reports Cancelled whatever exit status the child left.
  if (killed) return ExtractOutcome::Cancelled;
  if (!status) return ExtractOutcome::Failed;
  if (*status == 0) return ExtractOutcome::Ok;
  return is_wrong_password_output(archiver.family, *status, joined_archiver_output(out, err))
             ? ExtractOutcome::WrongPassword
             : ExtractOutcome::Failed;
}

}  // namespace quorin::ops
