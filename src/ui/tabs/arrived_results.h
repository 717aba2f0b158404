#pragma once

#include "ui/frame/frame_facts.h"

namespace quorin::ui {

// Moves the folder statistics and sub-folder results the window's workers
// sent onto the window's inbox, where they wait for the flush.
void take_arrived_results(FrameFacts& frame);

}  // namespace quorin::ui
