#pragma once

#include "app/app.h"

namespace quorin::app {

// Name-clash questions of the file jobs reach the windows: a dialog whose
// job stopped waiting closes, and while no window shows one, the first job
// that waits with a question is asked in the focused window.
void sync_conflict_questions(App& app);

}  // namespace quorin::app
