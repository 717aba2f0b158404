#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "store/settings/scalar_setting.h"
#include "store/settings/sidebar_record.h"

namespace quorin::store {

// Sidebar sections by id (also their bit in the masks below).
inline constexpr std::size_t kSidebarSectionCount = 7;
inline constexpr std::array<std::string_view, kSidebarSectionCount> kSidebarSectionNames = {
    "recents", "bookmarks", "storage", "places", "tags", "layouts", "open_tabs"};

// Hidden sections, one bit per section; the open-tabs section (bit 6) is
// hidden by default.
inline constinit ScalarSetting<std::uint32_t> sidebar_hidden{0x40, keep_bits<std::uint32_t, 0x7F>};
// Collapsed sections (the open-tabs section does not collapse).
inline constinit ScalarSetting<std::uint8_t> sidebar_collapsed{0, keep_bits<std::uint8_t, 0x3F>};

// An explicit section order: refused unless non-empty, every id 0..6 and no
// id repeated. Reports whether the stored order changed.
bool set_sidebar_order(const std::vector<std::uint8_t>& ids);
// None while no order was ever set (the built-in order applies).
std::optional<std::vector<std::uint8_t>> sidebar_section_order();

// What the settings keep of the sidebar between runs: the open flag, the
// widths when stored (0 stores none) and a customised section order. A window
// that has no record of its own in the session starts from it.
SidebarRecord sidebar_settings_record();

// At exit the focused window's sidebar goes back into the settings, so a start
// without a session finds it as it was left. The collapsed mask keeps its low
// six bits; a width is taken only when present and 0 or a positive finite
// number; the order through `set_sidebar_order`. Reports whether any setting
// changed; the caller then marks the settings changed.
bool store_sidebar_record(const SidebarRecord& record);

}  // namespace quorin::store
