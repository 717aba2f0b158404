#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fs/rows/entry_filter.h"
#include "fs/search/window_search.h"
#include "text/font_context.h"

namespace quorin::ui {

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

// Empties the field, the hits and the four search flags, drops the
// sidebar's keyboard focus and cancels the running search. False, changing
// nothing, when the field is empty and not focused.
bool clear_sidebar_filter(Sidebar& s, fs::WindowSearch& search, text::FontContext& fonts);
// The hits, their labels, their count and the hit list's scroll; the
// search flags stay.
void reset_filter_results(SidebarFilter& filter);
// Something but white space.
bool is_not_blank(std::string_view text);

// Takes what the search found since the last call into the sidebar's hit
// list: ranked, each path once, at most 500, their names shaped. True when
// new results were taken.
bool take_search_results(SidebarFilter& filter, fs::WindowSearch& search, text::FontContext& fonts);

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

}  // namespace quorin::ui
