#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Walks that carry one change to every tab of a window, panes in tree order.

// Every tab rebuilds its rows and count labels.
void rebuild_all_views_walk(PaneNode& root, const ui::TabContext& ctx);
// Every folder tab lists its location again from scratch.
void restart_all_listings_walk(PaneNode& root, const ui::TabContext& ctx);

// After a change of font, scale or language: every tab drops its shaped
// rows and shapes its title, breadcrumbs, count and status labels, its
// start page and its filter field again. `scroll_factor` is how much the
// row height changed; a details list keeps its place by scaling its scroll.
void relayout_tab_texts(PaneNode& root, const ui::TabContext& ctx, text::FontContext& fonts, float scroll_factor);
// After a change of UI metrics or of the language: every tab's type texts,
// item labels, status labels, title and breadcrumbs are made again.
void relayout_tab_metrics(PaneNode& root, const ui::TabContext& ctx);
// The bodies of the two walks above, for one tab.
void reshape_tab_texts(Tab& tab, const ui::TabContext& ctx, text::FontContext& fonts, float scroll_factor);
void relabel_tab_metrics(Tab& tab, const ui::TabContext& ctx);

// Every tab on the Trash lists it again.
void reload_trash_tabs(PaneNode& root, const ui::TabContext& ctx);

}  // namespace quorin::ui
