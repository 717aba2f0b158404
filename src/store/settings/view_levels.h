#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// The size steps the folder views zoom through: percentages for the
// gallery, columns and list views (each list always holds 100), icon sizes
// in pixels for the icons view, and the icon sizes that count as HD. Each
// list is sorted ascending without repeats.
enum class ViewLevelKind : std::uint8_t { Gallery = 0, Columns = 1, List = 2, Icons = 3, IconHd = 4 };
inline constexpr std::size_t kViewLevelKindCount = 5;

// The config.ini key of each kind, by ViewLevelKind.
inline constexpr std::array<std::string_view, kViewLevelKindCount> kViewLevelKeys = {
    "view_levels_gallery", "view_levels_columns", "view_levels_list", "view_levels_icons", "view_levels_icon_hd"};

// A copy of one kind's list; icon_view_levels is the icons list.
std::vector<std::uint16_t> view_levels(ViewLevelKind kind);
std::vector<std::uint16_t> icon_view_levels();

// Replaces the list of the gallery, columns or list kind: refused (false)
// when a value lies outside 50..300; 100 is added when missing. True when
// the stored list changed.
bool set_view_levels(ViewLevelKind kind, std::vector<std::uint16_t> levels);
// Replaces the icons list: refused when empty or a value lies outside
// 16..512.
bool set_icon_view_levels(std::vector<std::uint16_t> levels);

// Replaces the list of sizes that count as HD: refused when a value lies
// outside 16..512; an empty list is accepted.
bool set_icon_hd_levels(std::vector<std::uint16_t> levels);

// Replaces one kind's list through that kind's setter above.
bool set_levels_of_kind(ViewLevelKind kind, std::vector<std::uint16_t> levels);

// Whether the kind's list is its built-in one.
bool is_default_view_levels(ViewLevelKind kind);

// A list typed by hand or read from config.ini: numbers separated by ",",
// blanks around them and empty pieces ignored. None when any piece is not a
// plain decimal number of 16 bits; the values are not checked against a
// kind's bounds here (the setters do that).
std::optional<std::vector<std::uint16_t>> parse_view_levels(std::string_view text);
// The list as parse_view_levels reads it back: "100,115,130".
std::string view_levels_text(std::span<const std::uint16_t> levels);

// Counts every change of a list, so views laid out for older levels know.
std::uint64_t view_levels_generation();

// The built-in lists again.
void reset_view_levels();

// The first index whose value is nearest to `value`; 0 for an empty list.
std::size_t nearest_level_index(std::span<const std::uint16_t> levels, std::uint32_t value);

// The class of an icon size: 0 below 24 px, 1 up to 71, 2 up to 151, 3
// from 152.
std::uint8_t icon_size_class(std::uint32_t pixels);

// The entry of the kind's list nearest to `percent`; `percent` itself when
// the list is empty (only the HD list may be).
std::uint32_t snap_view_level(ViewLevelKind kind, std::uint32_t percent);

// The step of a list of icon sizes where icons of a size class (0..3)
// begin: the first entry of that class, else the entry nearest the class's
// base size (16, 32, 72 or 152 px); 0 for an empty list.
std::size_t first_level_of_class(std::span<const std::uint16_t> levels, std::uint8_t size_class);
// The same step of the configured icons list.
std::size_t icon_step_for_class(std::uint8_t size_class);

// The size at a step of a list of icon sizes, the step clamped into the
// list; 0 for an empty list.
std::uint16_t icon_level_at(std::span<const std::uint16_t> levels, std::size_t step);
// The icon size in pixels at a step of the configured icons list; it is the
// icons view's zoom.
std::uint16_t icon_level_percent(std::size_t step);

// Whether the size is one of the HD sizes.
bool is_icon_hd_size(std::uint32_t pixels);
// Whether the icons view at the step counts as HD: its size is at least
// 24 px and an HD size.
bool is_hd_icon_step(std::size_t step);

}  // namespace quorin::store
