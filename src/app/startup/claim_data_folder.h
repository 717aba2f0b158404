#pragma once

namespace quorin::app {

// Claims the data folder for this instance, once per process, holding the
// claim until the process ends. When another live instance already holds
// it, the log says so and this instance leaves session.ini alone. Only the
// holder removes the temporary files a dead process left in the folder.
void claim_data_folder();

// Gives the claim up once the stores are written for the last time, so a
// process that cannot end at once (a worker stuck in the kernel on a hung
// mount keeps it from exiting) does not keep the next start from owning the
// folder. session.ini is not written by this process afterwards.
void release_data_folder();

}  // namespace quorin::app
