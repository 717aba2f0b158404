#pragma once

#include "ui/kit/loads/background_inbox.h"
#include "ui/kit/loads/load_starters.h"

namespace quorin::ui {

// Moves the folder statistics and sub-folder results the window's workers
// sent onto the window's inbox, where they wait for the flush.
void take_arrived_results(BackgroundInbox& inbox, const TabLoadChannels& loads);

}  // namespace quorin::ui
