/*
 * Turns the ranked recent folders into the `recent` lines of config.ini and back. Writing keeps
 * the order it is given. Reading goes in two steps: parse_recent_line takes the value of one line,
 * and recent_folders_from_lines makes the parsed lines into a list without repeats, repairing the
 * scores before it ranks them.
 */
#include "store/recents/recent_folder_lines.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/line_words.h"
#include "store/settings/setting_path.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

constexpr std::string_view kRecentsComment = "# 最近访问统计（衰减累积计数 + 最后访问时间，按得分排序显示）";
constexpr int kScoreDecimals = 4;

}  // namespace

std::optional<RecentFolder> parse_recent_line(std::string_view value) {
  const SplitOnce first = split_at_blank(value);
  if (!first.rest) return std::nullopt;
  const SplitOnce second = split_at_blank(*first.rest);
  const auto score = parse_config_double(first.head);
  const auto last_visit = parse_config_unsigned<std::uint64_t>(second.head);
  const std::string_view path = trim_white_space(second.rest.value_or(std::string_view()));
  if (!score || !std::isfinite(*score) || !last_visit || path.empty()) return std::nullopt;
  return RecentFolder{.path = unescape_field(path), .score = *score, .last_visit = *last_visit};
}

std::string recent_folder_section(const std::vector<RecentFolder>& folders) {
  if (folders.empty()) return {};
  std::string out = fmt::format("\n{}\n", kRecentsComment);
  for (const RecentFolder& folder : folders) {
    out += fmt::format("recent = {} {} {}\n", format_config_fixed(folder.score, kScoreDecimals), folder.last_visit,
                       escape_field(folder.path));
  }
  return out;
}

std::vector<RecentFolder> recent_folders_from_lines(const std::vector<RecentFolder>& lines) {
  std::vector<RecentFolder> folders;
  std::set<std::string> seen;
  for (const RecentFolder& line : lines) {
    // The limit counts accepted folders in line order, before the sort, so a later line with a
    // better rank does not displace an earlier one.
    if (folders.size() == kMaxRecentFolders) break;
    if (line.path.empty() || !seen.insert(normalize_setting_path(line.path)).second) continue;
    RecentFolder folder = line;
    // Ranking takes the logarithm of the score; a NaN there would compare false both ways and
    // break the order the sort relies on.
    if (!(std::isfinite(folder.score) && folder.score > 0.0)) folder.score = 1.0;
    folders.push_back(std::move(folder));
  }
  std::ranges::stable_sort(folders, recent_folder_ranks_before);
  return folders;
}

}  // namespace quorin::store
