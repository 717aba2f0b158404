#pragma once

#include "ui/kit/paint/frame_facts.h"
#include "ui/kit/loads/background_inbox.h"
#include "ui/kit/loads/load_starters.h"

namespace quorin::ui {

// The frame facts of a whole window, with the channels its background
// listings come back on and what arrived on them and is still to be
// applied.
struct WindowFrameFacts : FrameFacts {
  TabLoadChannels loads{};
  BackgroundInbox inbox{};
};

}  // namespace quorin::ui
