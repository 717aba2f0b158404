#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorin::text {

class FontContext;

// Families the interface prefers, best first; when none is installed the
// font database's own default stays.
inline constexpr std::array<std::string_view, 3> SANS_SERIF_CANDIDATES = {"Noto Sans CJK SC", "Noto Sans",
                                                                          "DejaVu Sans"};
inline constexpr std::array<std::string_view, 3> MONOSPACE_CANDIDATES = {"DejaVu Sans Mono", "Liberation Mono",
                                                                         "Noto Sans Mono"};

// The first name, in list order, that some installed face lists as a family
// (ASCII case ignored).
std::optional<std::string> first_available_family(FontContext& fonts, std::span<const std::string_view> names);

// Start-up: the sans-serif and monospace families become the first available
// candidate of each list.
void choose_default_families(FontContext& fonts);

// Sets the sans-serif family from the font family setting when that family is
// installed, else back to the start-up family; then rebuilds the weight table.
void apply_font_family(FontContext& fonts);

// Gives the settings the weights the sans-serif family's upright faces offer
// and snaps the weight setting to the nearest of them.
void rebuild_font_weight_table(FontContext& fonts);

}  // namespace quorin::text
