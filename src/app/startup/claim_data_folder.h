#pragma once

namespace quorin::app {

// Claims the data folder for this instance, once per process, holding the
// claim until the process ends. When another live instance already holds
// it, the log says so and this instance leaves session.ini alone. Only the
// holder removes the temporary files a dead process left in the folder.
void claim_data_folder();

}  // namespace quorin::app
