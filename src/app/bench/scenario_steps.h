#pragma once

#include <cstdint>

#include "app/app.h"

namespace quorin::app {

// One step of the frames benchmark's scenario before a frame of `window`:
// "text-preview" opens the folder of its generated log, "big-dir" scrolls
// its folder of 100,000 files from top to bottom over the first three
// quarters of the run and then leaves it, "enter-big-dir" enters a folder
// of 200,000 files, leaves it once its rows are there and enters it again,
// "hold-down" lists the same folder
// and then moves the cursor one row down each frame, "terminal-flood" opens
// a terminal tab running `yes`. Other names do nothing. The
// files live in the user's private temporary folder; when they cannot be
// made the step does nothing and the next frame tries again.
void step_scenario(App& app, AppWindow& window);

// How far down its list "big-dir" has scrolled after `measured` frames of
// a run of `target`: the fraction of the content height (1 from frame
// max(target × 3 / 4, 1) on, when it leaves the folder).
double big_dir_scroll_fraction(std::uint32_t target, std::size_t measured);

}  // namespace quorin::app
