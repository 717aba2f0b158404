#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/clock.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Folder sizes for the given entries of a tab: sizes the statistics cache
// holds for an unchanged folder are filled in at once, folders that will
// not be counted (the setting is off, or cloud storage) show "Not
// calculated", and the rest are walked in the background.
void apply_folder_sizes(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index,
                        std::span<const std::size_t> indices, const ui::TabContext& ctx);

// Folder sizes for every entry of a tab, of a pane's active tab, of the
// focused pane's active tab. Nothing when the pane or tab is not there.
void request_tab_folder_sizes(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index,
                              const ui::TabContext& ctx);
void request_pane_folder_sizes(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx);
void request_focused_folder_sizes(const WindowPanes& panes, const ui::TabContext& ctx);

// Counts a folder of a pane's active tab again, as asked by the user: its
// cached statistics go, its counts and size are reset so its cells show
// "…" until the walk that starts now reports. Nothing for an entry that is
// no ordinary folder.
void recount_folder(const WindowPanes& panes, std::uint32_t pane_id, std::size_t entry, const ui::TabContext& ctx);

// Applies the folder statistics waiting in the window's inbox (taking in
// what arrived first) to the tabs whose load generation they carry, in tab
// order, until about 8 ms have passed (at least one applied); keeps the
// complete ones in the cache and re-sorts a tab sorted by a statistic when
// one of its folders completed. Every tab's walks may wake the window again.
// What was not reached waits for the next run; when everything was reached,
// results no tab carries the generation of are dropped. The number of
// messages applied.
std::size_t land_folder_stats(const WindowPanes& panes, const ui::TabContext& ctx,
                              const base::Clock& clock = base::system_clock());

}  // namespace quorin::ui
