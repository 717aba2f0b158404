/*
 * Turns setting values into text and back: flags, numbers, palette kinds, section masks and
 * orders, drag actions and hinting modes. Readers answer std::nullopt for text they refuse and
 * leave the fallback to the caller, except the mask reader, which gives 0 when it recognises
 * nothing. The comma lists are cut by split_trimmed and looked up by section_id, so a section has
 * the same number in masks and in orders. Nothing here keeps state between calls.
 */
#include "store/config/config_values.h"

#include <array>
#include <charconv>
#include <bitset>
#include <cmath>
#include <limits>

#include "store/settings/sidebar_settings.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

// The position in kSidebarSectionNames is the id, so reordering that table renumbers the sections
// in masks and orders held as numbers. Names match exactly, case included.
std::optional<std::uint8_t> section_id(std::string_view name) {
  for (std::size_t i = 0; i < kSidebarSectionNames.size(); ++i) {
    if (kSidebarSectionNames[i] == name) {
      return static_cast<std::uint8_t>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<bool> parse_config_bool(std::string_view text) {
  if (text == "true") {
    return true;
  }
  if (text == "false") {
    return false;
  }
  return std::nullopt;
}

std::string_view config_bool_text(bool value) { return value ? "true" : "false"; }

std::optional<std::int64_t> parse_config_signed(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // std::from_chars takes a "-" but no "+", hence the plus is stripped by hand. "+-5" has to be
    // refused here, because the "-5" left over would parse as a valid number.
    if (text.starts_with('-')) {
      return std::nullopt;
    }
  }
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" parses as 12 without an error, and only the comparison of `end` refuses it.
  // 9223372036854775808, one above the largest 64-bit value, is refused through `ec`.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

namespace {

// Follows the steps of parse_config_signed. Parsing straight into Real rounds a float once, not
// first to double and then again.
template <class Real>
std::optional<Real> parse_config_real(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) {
      return std::nullopt;
    }
  }
  Real value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<float> parse_config_float(std::string_view text) { return parse_config_real<float>(text); }

std::optional<double> parse_config_double(std::string_view text) { return parse_config_real<double>(text); }

namespace {

// Fixed notation of any double, the smallest subnormal and the largest
// finite value included, needs fewer than 400 characters, and so does the
// largest finite value with the few decimals a fixed form asks for.
template <class Real, class... Precision>
std::string format_config_real(Real value, Precision... decimals) {
  // Both replacements must come before std::to_chars, which would write words such as "nan" or
  // "inf" instead of digits.
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<Real>::max(), value);
  std::array<char, 400> buf{};
  // An empty `decimals` pack picks the overload with the shortest digits that read back; one int
  // picks the overload with that precision. No terminating zero is written, so the string is built
  // up to result.ptr.
  const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals...);
  return std::string(buf.data(), result.ptr);
}

}  // namespace

// The value must reach the template as float: widened to double, 0.3f would come out as
// 0.30000001192092896.
std::string format_config_float(float value) { return format_config_real(value); }

std::string format_config_fixed(double value, int decimals) {
  return format_config_real(value, decimals);
}

std::string_view palette_kind_name(PaletteKind kind) {
  switch (kind) {
    case PaletteKind::dark: return "dark";
    case PaletteKind::light: return "light";
    case PaletteKind::dark2: return "dark2";
    case PaletteKind::gray: return "gray";
    case PaletteKind::light2: return "light2";
    case PaletteKind::custom: return "custom";
  }
  // Reached only by a value outside the listed kinds, for instance one cast from a number.
  return "dark";
}

std::optional<PaletteKind> parse_palette_kind(std::string_view text) {
  struct Name {
    std::string_view name;
    PaletteKind kind;
  };
  // Several names share a kind, so a retired name does not survive a round trip: "obsidian" reads
  // as gray and is written back as "gray".
  static constexpr std::array<Name, 14> kNames = {{
      {"dark", PaletteKind::dark},     {"light", PaletteKind::light},   {"dark2", PaletteKind::dark2},
      {"gray", PaletteKind::gray},     {"light2", PaletteKind::light2}, {"custom", PaletteKind::custom},
      {"obsidian", PaletteKind::gray}, {"latte", PaletteKind::light2},  {"clear", PaletteKind::light},
      {"atlas", PaletteKind::dark},    {"slate", PaletteKind::dark},    {"rouge", PaletteKind::dark},
      {"teal", PaletteKind::dark},     {"dusk", PaletteKind::dark},
  }};
  for (const Name& n : kNames) {
    if (n.name == text) {
      return n.kind;
    }
  }
  return std::nullopt;
}

std::string section_mask_text(std::uint32_t mask) {
  std::string out;
  for (std::size_t i = 0; i < kSidebarSectionNames.size(); ++i) {
    // Mask 5 (binary 101) yields the names at positions 0 and 2. Set bits beyond the table are
    // dropped without notice.
    if ((mask >> i) & 1u) {
      if (!out.empty()) {
        out += ',';
      }
      out += kSidebarSectionNames[i];
    }
  }
  return out;
}

std::uint32_t parse_section_mask(std::string_view text) {
  std::uint32_t mask = 0;
  for (std::string_view piece : split_trimmed(text, ',')) {
    if (const auto id = section_id(piece)) {
      // A repeated name sets the same bit again, so duplicates are harmless here, unlike in
      // parse_sidebar_order.
      mask |= 1u << *id;
    }
  }
  return mask;
}

std::string sidebar_order_text(const std::vector<std::uint8_t>& ids) {
  std::string out;
  for (std::uint8_t id : ids) {
    if (id < kSidebarSectionNames.size()) {
      if (!out.empty()) {
        out += ',';
      }
      out += kSidebarSectionNames[id];
    }
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> parse_sidebar_order(std::string_view text) {
  std::vector<std::uint8_t> ids;
  std::bitset<kSidebarSectionCount> seen;
  for (std::string_view piece : split_trimmed(text, ',')) {
    const auto id = section_id(piece);
    if (!id) {
      continue;
    }
    // Checked before the push, so a returned order holds each id at most once. Ids 2, 0, 2 fail as
    // a whole, while 2, 0 keeps that sequence.
    if (seen.test(*id)) {
      return std::nullopt;
    }
    seen.set(*id);
    ids.push_back(*id);
  }
  if (ids.empty()) {
    return std::nullopt;
  }
  return ids;
}

std::string_view drag_action_text(std::uint8_t action) {
  // Any number above 1 becomes "confirm", so 7 is read back as 2.
  return action == 0 ? "copy" : action == 1 ? "move" : "confirm";
}

std::optional<std::uint8_t> parse_drag_action(std::string_view text) {
  if (text == "copy") {
    return 0;
  }
  if (text == "move") {
    return 1;
  }
  if (text == "confirm") {
    return 2;
  }
  return std::nullopt;
}

std::string_view font_hinting_text(std::uint8_t mode) { return mode == 2 ? "force" : "auto"; }

std::optional<std::uint8_t> parse_font_hinting(std::string_view text) {
  if (text == "off" || text == "false") {
    return 0;
  }
  if (text == "auto" || text == "true") {
    return 1;
  }
  if (text == "force") {
    return 2;
  }
  return std::nullopt;
}

// The pieces are views into `text`, whose characters must outlive the result.
std::vector<std::string_view> split_trimmed(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  // `<=` admits one last round at the very end, where substr gives an empty piece that is dropped.
  // With "a," the rounds start at 0 and 2, then pos becomes 3 and the loop ends.
  while (pos <= text.size()) {
    std::size_t next = text.find(separator, pos);
    if (next == std::string_view::npos) {
      next = text.size();
    }
    const std::string_view piece = trim_white_space(text.substr(pos, next - pos));
    if (!piece.empty()) {
      out.push_back(piece);
    }
    pos = next + 1;
  }
  return out;
}

}  // namespace quorin::store
