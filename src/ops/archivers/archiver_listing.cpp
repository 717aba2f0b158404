/*
 * Turns the text that 7-Zip or unrar prints for an archive into ExternalEntry values. Both parsers
 * walk the output with for_each_line and keep their state in variables captured by the visiting
 * lambda, which returns false to stop early. The 7-Zip one collects "Key = value" lines into an
 * open entry; the unrar one cuts table rows at a column taken from the separator line. Unreadable
 * sizes become 0 and unreadable times none, so one bad field does not lose the entry.
 */
#include "ops/archivers/archiver_listing.h"

#include <charconv>
#include <chrono>

namespace quorin::ops {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim_end(std::string_view s) {
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view trim(std::string_view s) {
  s = trim_end(s);
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  return s;
}

// The whole text must be a number: "", "12x" and a value beyond 64 bits all give 0, so an
// unreadable size looks like an empty file.
std::uint64_t parse_size(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// A field of exactly `width` decimal digits.
std::optional<int> fixed_digits(std::string_view text, std::size_t at, std::size_t width) {
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    // Signs and spaces are refused too, so "+7" is not 7. The widths used here, 2 and 4, cannot
    // overflow an int.
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Calls `line` for each line of the text, without its line feed.
template <typename Visit>
void for_each_line(std::string_view text, Visit&& line) {
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    // With no line feed left, npos makes this the whole rest. A final line feed yields no extra
    // empty line, and a carriage return stays on the line for the visitor to trim.
    const std::string_view one = text.substr(0, nl);
    if (!line(one)) return;
    if (nl == std::string_view::npos) return;
    text.remove_prefix(nl + 1);
  }
}

bool is_unrar_separator(std::string_view line) {
  const std::string_view t = trim(line);
  // The test for empty keeps blank lines from counting as separators.
  return !t.empty() && t.find_first_not_of(" -") == std::string_view::npos;
}

// Where the last run of dashes in a separator line starts.
std::optional<std::size_t> name_column(std::string_view separator) {
  // For "---- ---  ----" the last dash is at 13 and the walk back stops at 10. Searching for a
  // dash skips trailing spaces or a carriage return.
  const std::size_t last = separator.rfind('-');
  if (last == std::string_view::npos) return std::nullopt;
  std::size_t start = last;
  while (start > 0 && separator[start - 1] == '-') --start;
  return start;
}

std::vector<std::string_view> split_white(std::string_view s) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_space(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !is_space(s[i])) ++i;
    // Trailing white space would otherwise add an empty field. The fields are views into `s` and
    // live no longer than its text.
    if (i > start) fields.push_back(s.substr(start, i - start));
  }
  return fields;
}

// Reads one table row: attributes and size are the first two fields left of `column`, the name is
// all that follows. Cutting by column keeps spaces inside a name. A row that is too short or lacks
// a part gives none.
std::optional<ExternalEntry> unrar_entry(std::string_view line, std::size_t column) {
  if (line.size() <= column) return std::nullopt;
  ExternalEntry entry;
  entry.encrypted = line.starts_with('*');
  // The leading star marks an encrypted entry; it is removed so that it cannot stick to the
  // attributes or count as a field of its own.
  std::string_view head = line.substr(0, column);
  while (head.starts_with('*')) head.remove_prefix(1);
  const auto fields = split_white(head);
  if (fields.size() < 2) return std::nullopt;
  const std::string_view name = trim_end(line.substr(column));
  if (name.empty()) return std::nullopt;
  entry.path = std::string(name);
  entry.size = parse_size(fields[1]);
  entry.is_folder = fields[0].find('D') != std::string_view::npos;
  return entry;
}

}  // namespace

std::optional<std::int64_t> parse_seven_zip_time(std::string_view text) {
  // 0123456789012345678
  // YYYY-MM-DD HH:MM:SS
  constexpr std::size_t kLength = 19;
  // The length test comes first, as it makes the fixed positions below valid to read.
  if (text.size() < kLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const std::string_view fraction = text.substr(kLength);
  // ".5" and ".1234567" pass; a lone "." or any other tail is refused.
  if (!fraction.empty() &&
      (fraction.size() < 2 || fraction[0] != '.' || fraction.find_first_not_of("0123456789", 1) != std::string_view::npos)) {
    return std::nullopt;
  }
  const auto year = fixed_digits(text, 0, 4);
  const auto month = fixed_digits(text, 5, 2);
  const auto day = fixed_digits(text, 8, 2);
  const auto hour = fixed_digits(text, 11, 2);
  const auto minute = fixed_digits(text, 14, 2);
  const auto second = fixed_digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Catches what the digit checks let through, such as month 13 or 29 February in a common year.
  if (!date.ok()) return std::nullopt;
  const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
  // "1970-01-02 01:00:05" gives 86400 + 3600 + 5 = 90005. Earlier days are negative: "1969-12-31
  // 23:59:59" gives -86400 + 86399 = -1.
  return days * 86400 + *hour * 3600 + *minute * 60 + *second;
}

std::vector<ExternalEntry> parse_seven_zip_listing(std::string_view output) {
  std::vector<ExternalEntry> entries;
  std::optional<ExternalEntry> open;
  bool in_entries = false;
  for_each_line(output, [&](std::string_view line) {
    if (!in_entries) {
      // Lines up to and including the dashes are skipped; they describe the archive itself and
      // have a "Path" of their own, which must not become an entry.
      in_entries = trim_end(line) == "----------";
      return true;
    }
    // Splits at the first " = ", so "Path = a = b" keeps the name "a = b".
    const std::size_t eq = line.find(" = ");
    if (eq == std::string_view::npos) return true;
    const std::string_view key = trim(line.substr(0, eq));
    const std::string_view value = line.substr(eq + 3);
    // A new "Path" is what ends the previous entry; blank lines play no part. The name is not
    // trimmed, since spaces at its ends may belong to it.
    if (key == "Path") {
      if (open) entries.push_back(std::move(*open));
      open = ExternalEntry{.path = std::string(value), .size = 0, .is_folder = false, .encrypted = false, .modified = std::nullopt};
    } else if (!open) {
      return true;
    } else if (key == "Size") {
      open->size = parse_size(trim(value));
    } else if (key == "Folder") {
      open->is_folder = trim(value) == "+";
    } else if (key == "Attributes") {
      // 7-Zip prints no "Folder" line for 7z archives: their folders carry
      // the D of the attribute letters (the first field) instead.
      const auto fields = split_white(value);
      if (!fields.empty() && fields[0].find('D') != std::string_view::npos) open->is_folder = true;
    } else if (key == "Encrypted") {
      open->encrypted = trim(value) == "+";
    } else if (key == "Modified") {
      open->modified = parse_seven_zip_time(trim(value));
    }
    return true;
  });
  // No further "Path" follows the last entry, so it is stored here.
  if (open) entries.push_back(std::move(*open));
  return entries;
}

std::optional<std::vector<ExternalEntry>> parse_unrar_listing(std::string_view output) {
  enum class Stage { BeforeTable, InTable, Closed } stage = Stage::BeforeTable;
  std::size_t column = 0;
  bool bad_separator = false;
  std::vector<ExternalEntry> entries;
  for_each_line(output, [&](std::string_view line) {
    if (!is_unrar_separator(line)) {
      if (stage == Stage::InTable) {
        // Rows that unrar_entry cannot read are left out without failing the listing.
        if (auto entry = unrar_entry(line, column)) entries.push_back(std::move(*entry));
      }
      return true;
    }
    // The second separator ends the walk, so the totals printed below the table are not taken for
    // a row.
    if (stage == Stage::InTable) {
      stage = Stage::Closed;
      return false;
    }
    const auto found = name_column(line);
    if (!found) {
      bad_separator = true;
      return false;
    }
    column = *found;
    stage = Stage::InTable;
    return true;
  });
  // Output cut off before the closing separator gives none rather than a partial list; two
  // separators with no rows between them give an empty list.
  if (bad_separator || stage != Stage::Closed) return std::nullopt;
  return entries;
}

}  // namespace quorin::ops
