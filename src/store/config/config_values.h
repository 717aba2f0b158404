#pragma once

// The value forms of config.ini: how each kind of value is written and what
// the reader accepts.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/themes/theme_settings.h"

namespace quorin::store {

// Exactly "true" or "false".
std::optional<bool> parse_config_bool(std::string_view text);
std::string_view config_bool_text(bool value);

// Decimal digits with an optional leading "+"; no sign "-", no blanks, no
// overflow of the width.
template <std::unsigned_integral T>
std::optional<T> parse_config_unsigned(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') {
    return std::nullopt;
  }
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Decimal with an optional "+" or "-".
std::optional<std::int64_t> parse_config_signed(std::string_view text);

// Any decimal float text, exponents included.
std::optional<float> parse_config_float(std::string_view text);
std::optional<double> parse_config_double(std::string_view text);
// The shortest plain decimal (never an exponent) that reads back to the same
// value: "1", "1.25", "240", "0.3". Every number with a fraction that a store
// writes goes through these, so what is written reads back unchanged. A
// value without a number cannot: not-a-number is written as "0" and an
// infinity as the largest finite value of its sign, both of which every
// reader takes.
std::string format_config_float(float value);
// Plain decimal with exactly `decimals` (a few) digits after the point, 3.5
// with four being "3.5000", for the numbers whose stored form is fixed;
// rounded to nearest. Not-a-number and the infinities are written as the
// shortest form writes them, with the decimals.
std::string format_config_fixed(double value, int decimals);

// "dark", "light", "dark2", "gray", "light2", "custom"; the reader also takes
// the names of retired themes.
std::string_view palette_kind_name(PaletteKind kind);
std::optional<PaletteKind> parse_palette_kind(std::string_view text);

// Sidebar section masks as the names of their set bits 0..6, in slot order,
// joined by ",". Unrecognised names are skipped; nothing known gives 0.
std::string section_mask_text(std::uint32_t mask);
std::uint32_t parse_section_mask(std::string_view text);

// An explicit sidebar order: names joined by ","; ids above 6 are left out.
std::string sidebar_order_text(const std::vector<std::uint8_t>& ids);
// Unrecognised names are skipped; a repeated name, or no known name, fails.
std::optional<std::vector<std::uint8_t>> parse_sidebar_order(std::string_view text);

// Drag actions: "copy" 0, "move" 1, "confirm" for anything else.
std::string_view drag_action_text(std::uint8_t action);
std::optional<std::uint8_t> parse_drag_action(std::string_view text);

// Glyph hinting: "auto" 1, "force" 2 (0 is not written); the reader also
// takes "off"/"false" and "true".
std::string_view font_hinting_text(std::uint8_t mode);
std::optional<std::uint8_t> parse_font_hinting(std::string_view text);

// Splits at `separator`, trims every piece and drops the empty ones.
std::vector<std::string_view> split_trimmed(std::string_view text, char separator);

}  // namespace quorin::store
