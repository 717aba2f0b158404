/*
 * Converts pins between their config.ini text and OpenWithPin: the parser takes the value of one
 * line and rejects malformed ones with none, and the writer produces the whole section.
 */
#include "store/openwith/open_with_pin_lines.h"

#include <filesystem>

#include <fmt/format.h>

#include "base/text.h"
#include "store/config/field_escape.h"
#include "store/config/line_words.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

constexpr std::string_view kOpenWithComment = "# 「打开方式」子菜单里用户自己钉上去的程序（范围|显示名|程序路径）";

std::string stem_of(const std::string& program) {
  const std::filesystem::path path(program);
  std::string stem = path.stem().string();
  return stem.empty() ? path.filename().string() : stem;
}

}  // namespace

std::optional<OpenWithPin> parse_open_with_pin(std::string_view value) {
  const SplitOnce first = split_once(value, '|');
  if (!first.rest) return std::nullopt;
  // The program is all that follows the second "|", which is why the writer does not ask for "|"
  // to be escaped there.
  const SplitOnce second = split_once(*first.rest, '|');
  if (!second.rest) return std::nullopt;

  OpenWithPin pin;
  const std::string scope = read_field(first.head);
  if (scope != "*") {
    if (!scope.starts_with('.') || scope.size() < 2) return std::nullopt;
    // Only the last extension is kept: ".tar.GZ" becomes ".gz".
    pin.extension = "." + base::ascii_lower(std::string_view(scope).substr(scope.rfind('.') + 1));
  }
  pin.program = read_field(*second.rest);
  if (pin.program.empty()) return std::nullopt;
  pin.name = read_field(second.head);
  // The program has to be read before this, since the fallback name comes from it.
  if (pin.name.empty()) pin.name = stem_of(pin.program);
  return pin;
}

std::string open_with_pin_section(const std::vector<OpenWithPin>& pins) {
  if (pins.empty()) return {};
  std::string out = fmt::format("\n{}\n", kOpenWithComment);
  for (const OpenWithPin& pin : pins) {
    const std::string scope = pin.extension ? escape_field(*pin.extension, "|") : "*";
    out += fmt::format("openwith_pin = {}|{}|{}\n", scope, escape_field(pin.name, "|"), escape_field(pin.program));
  }
  return out;
}

}  // namespace quorin::store
