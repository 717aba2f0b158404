#pragma once

namespace quorin::store {

// Puts every setting, list and change counter back to its built-in default.
// Tests share one process, so each test starts from here; the program itself
// never calls it.
void reset_all_settings_for_tests();

}  // namespace quorin::store
