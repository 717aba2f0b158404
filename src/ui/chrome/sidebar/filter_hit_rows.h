#pragma once

#include <vector>

#include "fs/rows/search_hit.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// What the sidebar's search delivered: its results so far, whether it
// finished, and whether a file index answered before the local walk ended.
struct SidebarSearchDelivery {
  std::vector<fs::SearchHit> hits;
  bool finished = false;
  bool index_answered = false;
};

// Replaces the filter's hits by the delivery, ranked (best score, name,
// tag matches first, path), each path once, at most 500, each with its
// label and icon; an empty list scrolls back to the top. The searching
// flag follows whether the search finished.
void take_sidebar_search_results(SidebarFilter& filter, text::FontContext& fonts, SidebarSearchDelivery delivery);

}  // namespace quorin::ui
