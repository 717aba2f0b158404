/*
 * Writes colours as hex text and reads them back. The reader strips blanks and the "#", turns
 * every remaining character into a digit value, and lets the number of digits choose the form.
 */
#include "store/themes/color_text.h"

#include <array>

#include <fmt/format.h>

#include "base/text.h"

namespace quorin::store {
namespace {

std::optional<std::uint8_t> hex_digit_value(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<std::uint8_t>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<std::uint8_t>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<std::uint8_t>(c - 'A' + 10);
  }
  return std::nullopt;
}

}  // namespace

std::string color_hex(base::Color color) {
  if (color.a() == 0xFF) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r(), color.g(), color.b());
  }
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r(), color.g(), color.b(), color.a());
}

std::optional<base::Color> parse_hex_color(std::string_view text) {
  text = base::trim(text);
  if (text.starts_with('#')) {
    text.remove_prefix(1);
  }
  // Trimmed a second time so that blanks between the "#" and the digits are accepted too.
  text = base::trim(text);
  std::array<std::uint8_t, 8> digits{};
  // Must come before the loop, which writes one array element per character.
  if (text.size() > digits.size()) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::optional<std::uint8_t> d = hex_digit_value(text[i]);
    if (!d) {
      return std::nullopt;
    }
    digits[i] = *d;
  }
  const auto pair = [&](std::size_t i) { return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]); };
  switch (text.size()) {
    case 3:
      // A short digit stands for itself doubled: "a" is 10, and 10 * 17 = 170 = 0xaa.
      return base::Color::from_bytes(static_cast<std::uint8_t>(digits[0] * 17), static_cast<std::uint8_t>(digits[1] * 17),
                                     static_cast<std::uint8_t>(digits[2] * 17), 0xFF);
    case 6: return base::Color::from_bytes(pair(0), pair(2), pair(4), 0xFF);
    case 8: return base::Color::from_bytes(pair(0), pair(2), pair(4), pair(6));
    default: return std::nullopt;
  }
}

}  // namespace quorin::store
