/*
 * Splits the text into lines and turns each one that is neither blank nor a comment into a
 * LanguageEntry, stopping at the first error. parse_language_file counts and trims the lines,
 * parse_assignment splits key, category and value, and read_quoted resolves the escapes and hands
 * back what follows the closing quote. Errors travel up unchanged as finished messages that
 * already carry the line number.
 */
#include "i18n/language_file_parse.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "base/text.h"
#include "base/utf8_iter.h"

namespace quorin::i18n {
namespace {

using ParseResult = std::expected<LanguageEntry, std::string>;

constexpr std::array<std::pair<std::string_view, PluralCategory>, 5> kCategories = {{
    {"one", PluralCategory::one},
    {"two", PluralCategory::two},
    {"few", PluralCategory::few},
    {"many", PluralCategory::many},
    {"other", PluralCategory::other},
}};

std::optional<PluralCategory> category_named(std::string_view name) {
  for (const auto& [text, category] : kCategories) {
    if (text == name) return category;
  }
  return std::nullopt;
}

// Upper case, hyphens and inner spaces are all refused, so "my key" and "Title" fail while
// "step_2" passes.
bool is_key_char(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// The text between the opening quote (already consumed) and the closing
// quote, with escapes resolved; `rest` is left after the closing quote.
std::expected<std::string, std::string> read_quoted(std::string_view quoted, std::size_t line,
                                                    std::string_view& rest) {
  std::string text;
  std::size_t pos = 0;
  while (pos < quoted.size()) {
    const char c = quoted[pos];
    if (c == '"') {
      rest = quoted.substr(pos + 1);
      return text;
    }
    if (c != '\\') {
      text.push_back(c);
      ++pos;
      continue;
    }
    ++pos;
    // A backslash as the very last character has nothing to escape, and decoding past the end must
    // not be tried.
    if (pos == quoted.size()) return std::unexpected(fmt::format("第 {} 行：反斜杠后缺转义字符", line));
    const std::size_t escaped_at = pos;
    // Decoding a whole code point moves pos past it, so an unsupported escape of a multi-byte
    // character is quoted complete in the error instead of cut in the middle.
    const char32_t escaped = base::next_code_point(quoted, pos);
    switch (escaped) {
      case U'"': text.push_back('"'); break;
      case U'\\': text.push_back('\\'); break;
      case U'n': text.push_back('\n'); break;
      case U't': text.push_back('\t'); break;
      default:
        return std::unexpected(fmt::format(R"(第 {} 行：不支持的转义 `\{}`（只支持 \" \\ \n \t）)", line,
                                           quoted.substr(escaped_at, pos - escaped_at)));
    }
  }
  // Also reached when the last quote is escaped: in "abc\" that quote becomes part of the text and
  // no closing one is left.
  return std::unexpected(fmt::format("第 {} 行：字符串未闭合", line));
}

ParseResult parse_assignment(std::string_view content, std::size_t line) {
  // Only the first equals sign separates, so a value may contain more of them.
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return std::unexpected(fmt::format("第 {} 行：缺 `=`：{}", line, content));

  const std::string_view key = base::trim(content.substr(0, equals));
  if (key.empty()) return std::unexpected(fmt::format("第 {} 行：key 为空", line));
  std::string_view base_key = key;
  std::optional<PluralCategory> category;
  // The split is at the first dot, so "a.b.one" asks for a category named "b.one" and is rejected.
  if (const std::size_t dot = key.find('.'); dot != std::string_view::npos) {
    const std::string_view category_text = key.substr(dot + 1);
    category = category_named(category_text);
    if (!category) {
      return std::unexpected(fmt::format("第 {} 行：`{}` 不是 CLDR 复数分类（one/two/few/many/other）：{}", line,
                                         category_text, key));
    }
    base_key = key.substr(0, dot);
    if (base_key.empty()) return std::unexpected(fmt::format("第 {} 行：key 形态非法：{}", line, key));
  }
  for (char c : base_key) {
    if (!is_key_char(c)) {
      return std::unexpected(
          fmt::format("第 {} 行：key 只允许小写字母 / 数字 / 下划线（key 会变成程序里的函数名）：{}", line, key));
    }
  }

  const std::string_view value = base::trim(content.substr(equals + 1));
  // The size test catches a lone quote; a longer value that lacks its closing quote is left for
  // read_quoted to report.
  if (value.size() < 2 || value.front() != '"') {
    return std::unexpected(fmt::format("第 {} 行：值必须用双引号包裹：{}", line, value));
  }
  std::string_view after;
  auto text = read_quoted(value.substr(1), line, after);
  if (!text) return std::unexpected(std::move(text.error()));
  // Nothing may follow the closing quote, not even a comment: "Copy" # note is an error.
  if (const std::string_view extra = base::trim(after); !extra.empty()) {
    return std::unexpected(fmt::format("第 {} 行：字符串结束后有多余内容：{}", line, extra));
  }
  return LanguageEntry{std::string(base_key), category, std::move(*text), line};
}

}  // namespace

std::expected<std::vector<LanguageEntry>, std::string> parse_language_file(std::string_view text) {
  std::vector<LanguageEntry> entries;
  std::size_t line_number = 0;
  std::size_t start = 0;
  // With <= a text ending in a line break yields one last empty line, which is skipped. When no
  // break is left, end becomes the text size and start moves one past it, which ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++line_number;
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Must advance before the skip below, or a blank line would be read forever.
    start = end + 1;
    line = base::trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    auto entry = parse_assignment(line, line_number);
    if (!entry) return std::unexpected(std::move(entry.error()));
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace quorin::i18n
