/*
 * Converts the extension table to and from its line-based file text. Writing makes two passes over
 * the entries, first "p" lines, then "l" lines; reading sends each line by its key to a reader
 * that fills in its share of the entry. The two directions share one word list and must agree on
 * escaping and on where the blanks fall.
 */
#include "store/shellext/shellext_ini.h"

#include <array>
#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "base/text.h"
#include "store/config/field_escape.h"
#include "store/config/key_lines.h"
#include "store/config/line_words.h"

namespace quorin::store {
namespace {

constexpr std::string_view kShellExtHeader =
    "# quorin 第三方右键插件表（三态 + 上次实测 + 菜单文案缓存）\n"
    "# p = <resident|reload|off|-> <耗时ms|-> <内存KB|-> <插件身份>\n"
    "# l = <CLSID> <它在菜单里显示出来的文案>\n";

// Used in both directions. The state none is left out on purpose: it is written as "-", and a word
// not listed here, "-" included, reads back as none.
constexpr std::array<std::pair<ShellExtState, std::string_view>, 3> kStateWords = {{
    {ShellExtState::resident, "resident"},
    {ShellExtState::reload, "reload"},
    {ShellExtState::off, "off"},
}};

std::string_view state_word(ShellExtState state) {
  for (const auto& [value, word] : kStateWords) {
    if (value == state) return word;
  }
  return "-";
}

ShellExtState state_of_word(std::string_view word) {
  for (const auto& [value, known] : kStateWords) {
    if (known == word) return value;
  }
  return ShellExtState::none;
}

// The whole text must be digits: from_chars stops at the first other character, so "12ms" fails
// the end check. "-" gives no number and 4294967296 is out of range; both read as absent.
std::optional<std::uint32_t> parse_optional_u32(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void append_optional_number(std::string& out, const std::optional<std::uint32_t>& number) {
  if (number) {
    fmt::format_to(std::back_inserter(out), "{}", *number);
  } else {
    out += '-';
  }
}

bool holds_anything(const ShellExtEntry& entry) {
  return entry.state != ShellExtState::none || entry.load_ms || entry.memory_kb || entry.label;
}

bool holds_blank(std::string_view text) { return split_at_blank(text).rest.has_value(); }

// "<state> <ms> <KB> <identity>", split at single blanks: two blanks in a
// row leave an empty field between them.
void read_extension_line(ShellExtTable& table, std::string_view value) {
  std::array<std::string_view, 3> fields;
  for (std::string_view& field : fields) {
    const SplitOnce split = split_at_blank(value);
    // Too few fields end the line before the table is touched, so no half-filled entry appears.
    if (!split.rest) return;
    field = split.head;
    value = *split.rest;
  }
  // Whatever follows the third blank is the identity, blanks included: "off 12 - A B" gives the
  // fields "off", "12", "-" and the identity "A B". Trimming comes before unescaping, so blanks
  // that were written escaped are kept.
  const std::string_view identity = base::trim(value);
  if (identity.empty()) return;
  // Finds or makes the entry and sets just these three members, so a label read earlier stays.
  ShellExtEntry& entry = table.entries[unescape_field(identity)];
  entry.state = state_of_word(fields[0]);
  entry.load_ms = parse_optional_u32(fields[1]);
  entry.memory_kb = parse_optional_u32(fields[2]);
}

void read_l_line(ShellExtTable& table, std::string_view value) {
  const SplitOnce split = split_at_blank(value);
  if (!split.rest) return;
  const std::string_view identity = base::trim(split.head);
  const std::string_view label = base::trim(*split.rest);
  if (identity.empty() || label.empty()) return;
  // Makes the entry when no "p" line came before, so the order of the two kinds of line does not
  // matter.
  table.entries[unescape_field(identity)].label = unescape_field(label);
}

}  // namespace

std::string shellext_table_text(const ShellExtTable& table) {
  std::string out(kShellExtHeader);
  for (const auto& [identity, entry] : table.entries) {
    // An entry without state, numbers or label is not written, and so is gone after the next load.
    // One with just a label still gets "p = - - - <identity>".
    if (!holds_anything(entry)) continue;
    out += "p = ";
    out += state_word(entry.state);
    out += ' ';
    append_optional_number(out, entry.load_ms);
    out += ' ';
    append_optional_number(out, entry.memory_kb);
    out += ' ';
    append_escaped_field(out, identity);
    out += '\n';
  }
  for (const auto& [identity, entry] : table.entries) {
    if (!entry.label) continue;
    const std::string escaped = escape_field(identity);
    // Tests the escaped form because that is what read_l_line splits: a blank left in it would
    // push the rest of the identity into the label. The "p" line has no such trouble, as its
    // identity comes last.
    if (holds_blank(escaped)) continue;
    out += "l = ";
    out += escaped;
    out += ' ';
    append_escaped_field(out, *entry.label);
    out += '\n';
  }
  return out;
}

ShellExtTable read_shellext_table(std::string_view text) {
  ShellExtTable table;
  for (const KeyLine& line : key_lines(text)) {
    // Lines with other keys are passed over. The revision is not touched here and stays 0.
    if (line.key == "p") {
      read_extension_line(table, line.value);
    } else if (line.key == "l") {
      read_l_line(table, line.value);
    }
  }
  return table;
}

}  // namespace quorin::store
