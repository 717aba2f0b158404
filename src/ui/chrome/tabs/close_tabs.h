#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// The close items of the tab-strip menu, in their order.
enum class TabCloseKind : std::uint8_t { This = 0, Others = 1, Left = 2, Right = 3 };

// Takes the tab at the index out of the pane (the folder picker's pane when
// it has the id, else the tree's) for moving it elsewhere. A pane left
// without tabs leaves the tree and the pane that takes its place gets the
// focus; the root pane instead gets one start-page tab. Otherwise the
// active tab stays, or the one that followed the taken one becomes active.
// None when there is no such pane or tab.
std::optional<Tab> take_tab(const WindowPanes& panes, std::uint32_t pane_id, std::size_t index,
                                    const ui::TabContext& ctx);

// A pane whose last tab was moved elsewhere: it leaves the tree and the
// pane that takes its place gets the focus, or, as the root (or the folder
// picker's pane), it gets a start page. True when the pane was reset rather
// than removed; nothing for a pane that still has tabs or is gone.
bool settle_pane_if_empty(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx);

// Closes the tab at the index of the pane (the folder picker's pane when it
// has the id, else the tree's). The last tab of a pane removes the pane and
// focuses the pane that takes its place; the root pane instead gets one
// start-page tab. Otherwise the active tab stays, or the one that followed
// the closed one becomes active. False when there is no such pane or tab.
bool close_tab_at(const WindowPanes& panes, std::uint32_t pane_id, std::size_t index, const ui::TabContext& ctx);

// Closes this tab, the others, those to its left or those to its right
// (any larger kind counts as right). Nothing for a missing pane or tab.
void close_tabs_by_kind(const WindowPanes& panes, std::uint32_t pane_id, std::size_t index, std::uint8_t kind,
                        const ui::TabContext& ctx);

// The focused pane's active tab, for the close-tab action. False, and
// nothing changes, when the pane shows the start page alone.
bool close_focused_tab(const WindowPanes& panes, const ui::TabContext& ctx);

}  // namespace quorin::ui
