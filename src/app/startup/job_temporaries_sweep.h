#pragma once

#include "app/startup/load_all_stores.h"

namespace quorin::app {

// Starts, on a thread of its own (the folders a job wrote in may sit on a
// slow mount), the removal of the temporaries that jobs of stopped
// processes left; each entry removed is a line in the exit log.
StepEnd start_job_temporaries_sweep(StoreLoad& load);

}  // namespace quorin::app
