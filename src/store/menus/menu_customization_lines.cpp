/*
 * Translates the menu customisation to and from key and value lines. For reading, the key's prefix
 * selects the list and the rest of the key selects the menu, and the value is appended to that
 * list. For writing, the same prefixes and menu names are used, with values in the form the reader
 * takes apart. The order of lines in a run is the order of the entries in memory.
 */
#include "store/menus/menu_customization_lines.h"

#include <fmt/format.h>

#include "base/utf8_iter.h"
#include "store/config/field_escape.h"
#include "store/config/line_words.h"

namespace quorin::store {
namespace {

constexpr std::string_view kOrderPrefix = "menu_order_";
constexpr std::string_view kHiddenPrefix = "menu_hidden_";
constexpr std::string_view kAccelPrefix = "menu_accel_";

constexpr std::string_view kOrderComment = "# 右键菜单项顺序（menu_order_* 行；行序即显示序，无行 = 系统原序）";
constexpr std::string_view kHiddenComment = "# 右键菜单里点灭的项（menu_hidden_* 行；无行 = 全都出现）";
constexpr std::string_view kAccelComment = "# 右键菜单加速键（menu_accel_* 行；<键>|<菜单项身份>，none = 显式无键）";

// The menu a key names after `prefix`.
CustomizedMenu* menu_of(MenuCustomization& menus, std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix)) return nullptr;
  key.remove_prefix(prefix.size());
  for (std::size_t i = 0; i < kMenuKindCount; ++i) {
    // The whole remainder must equal a menu name, so an unknown menu gives null and the line is
    // reported as not taken.
    if (kMenuKindNames[i] == key) return &menus.menus[i];
  }
  return nullptr;
}

// "none", or exactly one character that a key may be.
std::optional<std::optional<char32_t>> parse_accel_key(std::string_view text) {
  // The outer optional says whether the text is usable and the inner one holds the key. "none" is
  // therefore a present value with an empty key, and it is tested first because it would fail the
  // single character test below.
  if (text == "none") return std::optional<char32_t>();
  std::size_t pos = 0;
  const char32_t c = base::next_code_point(text, pos);
  // "ab" leaves pos at 1 of 2 and is refused, since one character must use up the text.
  if (text.empty() || pos != text.size()) return std::nullopt;
  const auto key = normalize_key_char(c);
  if (!key) return std::nullopt;
  return key;
}

std::optional<MenuAccel> parse_accel(std::string_view value) {
  // No permitted key is '|', so the bar can separate: "c|Copy" gives the key c and the item
  // "Copy".
  const SplitOnce split = split_once(value, '|');
  if (!split.rest || split.rest->empty()) return std::nullopt;
  const auto key = parse_accel_key(split.head);
  if (!key) return std::nullopt;
  return MenuAccel{.id = unescape_field(*split.rest), .key = *key};
}

// The reverse of parse_accel: the key c on "Copy" becomes "c|Copy", and an item with no key
// becomes "none|Copy".
std::string accel_value(const MenuAccel& accel) {
  std::string key;
  if (accel.key) {
    base::append_utf8(key, *accel.key);
  } else {
    key = "none";
  }
  return fmt::format("{}|{}", key, escape_field(accel.id));
}

// One run: the comment and, menu by menu, a line per entry; nothing when no
// menu has an entry.
template <class Entries, class Value>
std::string run(const MenuCustomization& menus, std::string_view comment, std::string_view prefix, Entries entries,
                Value value) {
  std::string out;
  for (std::size_t i = 0; i < kMenuKindCount; ++i) {
    for (const auto& entry : entries(menus.menus[i])) {
      // The comment is written along with the first entry, so an empty `out` also means that no
      // entry has been seen yet.
      if (out.empty()) out = fmt::format("\n{}\n", comment);
      out += fmt::format("{}{} = {}\n", prefix, kMenuKindNames[i], value(entry));
    }
  }
  return out;
}

}  // namespace

bool read_menu_customization_line(MenuCustomization& menus, std::string_view key, std::string_view value) {
  if (CustomizedMenu* menu = menu_of(menus, key, kOrderPrefix)) {
    // An empty value would add an item with an empty identity. Repeated lines are not merged here.
    if (!value.empty()) menu->order.push_back(unescape_field(value));
  } else if (CustomizedMenu* menu = menu_of(menus, key, kHiddenPrefix)) {
    if (!value.empty()) menu->hidden.push_back(unescape_field(value));
  } else if (CustomizedMenu* menu = menu_of(menus, key, kAccelPrefix)) {
    if (auto accel = parse_accel(value)) menu->accels.push_back(std::move(*accel));
  } else {
    return false;
  }
  return true;
}

std::string menu_customization_sections(const MenuCustomization& menus) {
  const auto id = [](const std::string& item) { return escape_field(item); };
  return run(menus, kOrderComment, kOrderPrefix, [](const CustomizedMenu& m) -> const auto& { return m.order; }, id) +
         run(menus, kHiddenComment, kHiddenPrefix, [](const CustomizedMenu& m) -> const auto& { return m.hidden; }, id) +
         run(menus, kAccelComment, kAccelPrefix, [](const CustomizedMenu& m) -> const auto& { return m.accels; },
             accel_value);
}

}  // namespace quorin::store
