#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/pane_node.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// The marks that tabs feeding a placed preview tab carry, for every window
// of the program: the marks handed out so far (so that no two placements
// share one) and the mark of the newest placement, which its toast's Undo
// takes back. The application owns the one slot; windows reach it through
// their host.
struct TabMarkSlot {
  std::uint64_t issued = 0;
  std::optional<std::uint64_t> stored;
};

// What marking the source of a preview placement did.
struct FeedMarkResult {
  bool marked = false;
  // The tab's details panel was showing and now steps aside.
  bool collapsed = false;
};

// A details or icons folder view not yet marked gets a new mark, which the
// slot then holds in place of an older one; any other tab is left alone.
FeedMarkResult mark_preview_feed(Tab& tab, TabMarkSlot& slot);

// Takes the stored mark out of the slot and clears it on every tab of the
// window that carries it. True when some tab carried it.
bool clear_stored_tab_mark(PaneNode& root, TabMarkSlot& slot);

}  // namespace quorin::ui
