#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/clock.h"
#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/views/rename/inline_rename.h"

namespace quorin::ui {

struct UiState;

// Texts longer than 30 characters keep their first 19 and last 10 around
// an ellipsis.
std::string shorten_name(std::string_view name);

// The byte range selected when a name opens for editing: a file's stem
// (all before the last dot, unless that dot starts the name), else the
// whole name.
std::pair<std::size_t, std::size_t> rename_selection(std::string_view name, bool is_folder);

// Opens the editor over the item's name, closing a batch rename. Refuses an
// empty path, a volume root and a place inside an archive.
bool begin_inline_rename(UiState& ui, std::string_view path, text::FontContext& fonts);
// The focused tab's cursor item.
bool rename_cursor_item(UiState& ui, text::FontContext& fonts);
// A slow second click on the cursor item, once its wait is over at `now`:
// the item's rename begins when it is still the focused tab's cursor item.
// True when the editor opened.
bool start_delayed_rename(UiState& ui, base::SteadyTime now, text::FontContext& fonts);

// How a done rename marks the item under its new name: selected and made
// the cursor (Enter in the editor, the clash question), or, when a press
// elsewhere committed the rename and goes on to do its own work, only made
// the cursor, keeping its place in the selection, so that what the press
// selects or clears is what stays.
enum class RenamedItemMark : std::uint8_t { select, cursor_only };

enum class InlineRenameCommit : std::uint8_t { nothing_open, done, invalid_name, confirm_shown };
// Enter in the editor: the typed name (trimmed) renames the item. The same
// name closes the editor untouched; a name no file can have keeps it open
// with its error mark; a name another item has asks, through the confirm
// dialog, to take the next free numbered name instead.
InlineRenameCommit commit_inline_rename(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts,
                                        RenamedItemMark mark = RenamedItemMark::select);

// Renames the item, never onto another item; then the focused pane is
// listed again and, after a success, the item marked under its new name.
bool rename_item(UiState& ui, const ui::TabContext& ctx, const std::string& path, const std::string& new_path,
                 RenamedItemMark mark = RenamedItemMark::select);

}  // namespace quorin::ui
