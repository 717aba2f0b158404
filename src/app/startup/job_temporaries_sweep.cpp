/*
 * Loading step that hands the clean-up of stopped jobs' temporaries to a thread and lets loading
 * go on, whether or not the thread started.
 */
#include "app/startup/job_temporaries_sweep.h"

#include <filesystem>

#include <fmt/format.h>

#include "ops/temporaries/job_temporaries.h"
#include "ops/temporaries/sweep_job_temporaries.h"

namespace quorin::app {

StepEnd start_job_temporaries_sweep(StoreLoad& load) {
  const auto records = ops::job_temporaries_folder();
  // With an error code, a folder that cannot be examined counts as absent instead of throwing.
  std::error_code error;
  // No records folder: no job ever recorded anything.
  if (!records || !std::filesystem::is_directory(*records, error)) return StepEnd::next;
  // The log function is copied for the thread, which may outlive `load`.
  const auto log = load.services.exit_log;
  auto started = load.services.start_thread([records = *records, log] {
    for (const ops::SweptTemporary& swept : ops::sweep_job_temporaries(records)) {
      log(fmt::format("removed {}, left by a file job of the stopped process {}", swept.path.string(), swept.pid));
    }
  });
  if (!started) log("could not start the removal of stopped jobs' temporaries: " + started.error());
  return StepEnd::next;
}

}  // namespace quorin::app
