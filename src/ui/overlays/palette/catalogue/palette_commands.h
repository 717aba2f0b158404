#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/font_context.h"
#include "ui/overlays/palette/catalogue/palette_entry.h"

namespace quorin::ui {

// What a command entry opens, in its extra byte: 0-59 a bindable action by
// its id, 60-88 a sub-page item (item = value - 60).
using PaletteCommand = std::uint8_t;
inline constexpr PaletteCommand kFirstPageItem = 60;
inline constexpr std::uint8_t kPageItemCount = 29;
inline constexpr std::uint8_t kNoJumpTarget = 255;

// The page hosting a command: 0 Appearance, 1 List view columns,
// 2 Visibility, 3 View Configuration, 4 Install / Integrate, 5 Keyboard
// Shortcuts (every action).
std::uint8_t command_group(PaletteCommand command);
// The settings row that opens a group's page.
std::uint8_t group_page_id(std::uint8_t group);
// The title of a group's page.
std::string_view subpage_title(std::uint8_t group);

bool is_page_item(PaletteCommand command);

// The label a command entry shows.
std::string command_label(PaletteCommand command);
// What the search's second pass matches for a command: the action's key
// binding, or the help text of the two visibility items; else empty.
std::string command_second_haystack(PaletteCommand command);

// Page items 0-28 then actions 0-59, skipping the three never-listed items
// and any whose page has no settings row.
std::vector<PaletteEntry> build_command_entries(text::FontContext& fonts, std::span<const PaletteEntry> settings);

}  // namespace quorin::ui
