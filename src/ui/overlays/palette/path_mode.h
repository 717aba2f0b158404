#pragma once

#include <string>
#include <string_view>

#include "ui/views/file_view/tab.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// The go-to list over the tab's folder (the focused one's, as the window
// calls it). A second call while it is shown closes the palette; nothing
// happens on a preview or sidebar-section tab.
void open_path_mode(PaletteState& state, const Tab& tab, text::FontContext& fonts);

// Path mode's answer to a query edit: the folder's items ranked by the
// query, or, once the query holds a "/", the sub-folders of the typed folder
// that begin with the typed name (at most 128). The typed folder is listed
// only when it changes; a network folder is never listed.
void complete_path_query(PaletteState& state, text::FontContext& fonts);

// Tab on a selected completion: the query becomes that folder followed by
// "/". False when there is nothing to complete.
bool tab_complete_path(PaletteState& state, text::FontContext& fonts);

// A typed path with "~" (alone or before "/") as the home folder and every
// "%NAME%" of a set environment variable replaced; not yet made absolute.
std::string expand_path_text(std::string_view typed);

inline constexpr std::size_t kMaxPathCompletions = 128;

}  // namespace quorin::ui
