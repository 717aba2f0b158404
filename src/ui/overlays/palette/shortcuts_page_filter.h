#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/overlays/palette/palette_pages.h"

namespace quorin::ui {

// Filters the keyboard shortcuts page: every row under an empty query, else
// the rows whose "name<TAB>chord" the query matches, best first. The
// selection stays on the action it was on while that is still listed.
void shortcuts_page_filter(KeyboardShortcutsPage& page, std::string_view query);
// The action of the page's selected row.
std::optional<std::uint8_t> shortcuts_page_selected_action(const KeyboardShortcutsPage& page);

}  // namespace quorin::ui
