#pragma once

#include <cstddef>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "store/settings/sidebar_record.h"
#include "text/font_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Gives the tab context what the windows' tabs ask of it and it does not
// have yet: labels shaped with the fonts, the start page's hints, tag names,
// and whether an archive shown was listed only in part.
void complete_tab_context(TabContext& ctx, text::FontContext& fonts);

// What a new window's state gets before its first frame: duplicate section
// tabs go, the focused folder's sizes are asked for, every text is shaped,
// and the saved sidebar, if any, is put back.
void prepare_new_window(UiState& ui, const TabContext& ctx, text::FontContext& fonts,
                        const std::optional<store::SidebarRecord>& sidebar);

// The folder a new window opens on is visited like any folder a tab opens:
// it joins the recent folders.
void record_start_visit(const UiState& ui);

// How many entries the focused tab lists.
std::size_t focused_tab_entry_count(const UiState& ui);

}  // namespace quorin::ui
