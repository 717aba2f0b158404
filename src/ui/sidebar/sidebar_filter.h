#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fs/rows/entry_filter.h"
#include "fs/tabs/tab_context.h"
#include "text/font_context.h"
#include "ui/tabs/open_tabs.h"

namespace quorin::ui {

struct UiState;
struct Sidebar;
struct SidebarFilter;

using FilterInstant = std::chrono::steady_clock::time_point;
// The search starts this long after the last edit of the query.
inline constexpr std::chrono::milliseconds kFilterDebounce{200};

// Puts typed text at the filter field's caret (an empty text deletes the
// selection); when the field changed the search is due 200 ms from `now`.
bool sidebar_filter_insert(Sidebar& s, std::string_view text, text::FontContext& fonts, FilterInstant now);
// After any edit of the field: the query follows the field and the search
// is due 200 ms from `now`.
void restart_filter_debounce(SidebarFilter& filter, FilterInstant now);
// When the debounced search is due; none while no edit waits.
std::optional<FilterInstant> filter_search_due(const SidebarFilter& filter);
// Starts the search once it is due; true then.
bool run_filter_debounce(UiState& ui, FilterInstant now);

// Empties the field, the hits and the four search flags, drops the
// sidebar's keyboard focus and cancels the running search. False, changing
// nothing, when the field is empty and not focused.
bool clear_sidebar_filter(UiState& ui, text::FontContext& fonts);
// The hits, their labels, their count and the hit list's scroll; the
// search flags stay.
void reset_filter_results(SidebarFilter& filter);
// Something but white space.
bool is_not_blank(std::string_view text);

// Starts the window's name search for the text in the current mode, or,
// when the text is too short or its pattern invalid, clears the hits.
// True when a search started.
bool start_search(UiState& ui, std::string_view text);
// Takes what the search found since the last call into the sidebar's hit
// list: ranked, each path once, at most 500, their names shaped. True when
// new results were taken.
bool take_search_results(UiState& ui, text::FontContext& fonts);

// The keyboard goes to the sidebar's filter field; a closed sidebar opens.
void focus_sidebar_filter(UiState& ui);

// Opens a hit of the filter list in the focused pane: a folder itself
// (unless `parent`), anything else its parent folder with the cursor put on
// the hit. False when nothing was opened.
bool open_filter_hit(UiState& ui, const fs::TabContext& ctx, std::size_t hit, TabOpenMode mode, bool parent);
// The folder a hit opens and whether that is its parent; none when the hit
// has no parent.
struct FilterHitTarget {
  std::string folder;
  bool is_parent = false;
};
std::optional<FilterHitTarget> filter_hit_target(std::string_view path, bool is_folder, bool parent);

// The resets of transient sidebar state; each says whether there was
// something to reset.
bool close_sidebar_popups(Sidebar& s);
bool finish_section_tab_drag(Sidebar& s);
bool forget_remembered_split(Sidebar& s);

}  // namespace quorin::ui
