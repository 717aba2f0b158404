/*
 * Turns the statistics cache into the text of dirstats.ini and back. On the way out,
 * write_dir_stats copies the cache, dir_stats_for_file picks and orders the records, and
 * dir_stats_text prints them under a version line carrying the visibility fingerprint. On the way
 * in, parse_dir_stats accepts entries only after a matching version line, and read_dir_stats adds
 * them to the cache before setting its policy key. The printing and parsing helpers mirror each
 * other, so a format change has to be made on both sides.
 */
#include "store/dirstats/dirstats_ini.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/app_data.h"
#include "store/config/field_escape.h"
#include "store/config/key_value_line.h"
#include "store/config/line_words.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/settings/hide_rules.h"

namespace quorin::store {
namespace {

constexpr std::string_view kDirStatsHeader = "# quorin 递归目录统计缓存（可重建，删除无害）。格式见 ui/dir_stats。\n";
constexpr std::string_view kVersionTag = "v = ";
constexpr std::string_view kEntryTag = "d = ";
constexpr std::uint64_t kNanosPerSecond = 1'000'000'000;
constexpr std::size_t kNanoDigits = 9;
// Times are kept as signed seconds: a count from 2^63 on has no time.
constexpr std::uint64_t kSecondsLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
// About what one entry line takes, to size the text once.
constexpr std::size_t kBytesPerLine = 96;

// The whole text must be digits of the base: from_chars stops at the first other character, so
// "12x" leaves the end short and gives none, as do a sign, empty text and a value over 64 bits.
std::optional<std::uint64_t> parse_unsigned(std::string_view text, int base = 10) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parse_seconds(std::string_view text) {
  const std::optional<std::uint64_t> value = parse_unsigned(text);
  // Without this limit the cast to a signed number would turn huge counts into negative times.
  if (!value || *value > kSecondsLimit) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The modified field: "-", or nanoseconds since 1970 with an optional "+".
// The last nine digits are the nanoseconds, the ones before them the
// seconds, so no number wider than 64 bits is ever needed.
std::optional<std::optional<base::FileTime>> parse_modified(std::string_view text) {
  // Two levels of optional: the inner one empty means a valid field with no time, the outer one
  // empty means a malformed field that costs the entry.
  if (text == "-") return std::optional<base::FileTime>{};
  if (text.starts_with('+')) text.remove_prefix(1);
  if (!all_digits(text)) return std::nullopt;
  // "1500000000" has ten digits, so split is 1: one second and 500000000 nanoseconds. With nine
  // digits or fewer split is 0 and all of them are nanoseconds.
  const std::size_t split = text.size() > kNanoDigits ? text.size() - kNanoDigits : 0;
  const std::optional<std::int64_t> seconds = split == 0 ? 0 : parse_seconds(text.substr(0, split));
  if (!seconds) return std::nullopt;
  // Safe to dereference: one to nine digits are left here, all checked, and they fit easily.
  const std::uint64_t nanos = *parse_unsigned(text.substr(split));
  return base::FileTime{.seconds = *seconds, .nanoseconds = static_cast<std::uint32_t>(nanos)};
}

void append_modified(std::string& out, const std::optional<base::FileTime>& modified) {
  // A time before 1970 has no form that parse_modified could read, so it is written like a missing
  // one.
  if (!modified || modified->seconds < 0) {
    out += '-';
  } else if (modified->seconds == 0) {
    // Printed without padding, since leading zero seconds are left out; five nanoseconds become
    // "5".
    fmt::format_to(std::back_inserter(out), "{}", modified->nanoseconds);
  } else {
    // The padding to nine digits is what lets the reader split the number: 1 second and 5
    // nanoseconds become "1000000005", not "15".
    fmt::format_to(std::back_inserter(out), "{}{:09}", modified->seconds, modified->nanoseconds);
  }
}

// "d = " lines split at single blanks: five fields, then the path.
std::optional<DirStatsRecord> parse_entry(std::string_view rest) {
  std::string_view fields[5];
  for (std::string_view& field : fields) {
    const std::size_t blank = rest.find(' ');
    // Every field needs a blank after it, and whatever follows the fifth is the path, so "- 50 3
    // 12 4096 /a b" yields the path "/a b". A doubled blank makes an empty field, which the number
    // parsers refuse.
    if (blank == std::string_view::npos) return std::nullopt;
    field = rest.substr(0, blank);
    rest.remove_prefix(blank + 1);
  }
  const auto modified = parse_modified(fields[0]);
  const std::optional<std::int64_t> stored = parse_seconds(fields[1]);
  const std::optional<std::uint64_t> folders = parse_unsigned(fields[2]);
  const std::optional<std::uint64_t> files = parse_unsigned(fields[3]);
  const std::optional<std::uint64_t> size = parse_unsigned(fields[4]);
  if (!modified || !stored || !folders || !files || !size || rest.empty()) return std::nullopt;
  return DirStatsRecord{
      .stats = {.path = unescape_field(rest),
                .folders = *folders,
                .files = *files,
                .size = *size,
                .complete = true,
                .modified = *modified},
      .stored = {.seconds = *stored, .nanoseconds = 0},
  };
}

bool version_matches(std::string_view rest, std::uint64_t fingerprint) {
  const std::vector<std::string_view> words = line_words(rest);
  // An unreadable fingerprint gives an empty optional, which equals no number, so it fails the
  // comparison too. Words after the second are ignored.
  return words.size() >= 2 && words[0] == "1" && parse_unsigned(words[1], 16) == fingerprint;
}

}  // namespace

std::vector<DirStatsRecord> dir_stats_for_file(std::vector<DirStatsRecord> records) {
  // Chosen by (time, index) keys held side by side: the index breaks ties the
  // way a stable sort would, and only the kept records are ever moved.
  struct Key {
    base::FileTime stored;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) keys.push_back({records[i].stored, i});
  const auto newer = [](const Key& a, const Key& b) {
    return a.stored != b.stored ? a.stored > b.stored : a.index < b.index;
  };
  // Only the newest records need sorting: nth_element moves their keys to the front in any order,
  // and the rest is cut off first.
  if (keys.size() > kDirStatsFileLimit) {
    std::ranges::nth_element(keys, keys.begin() + kDirStatsFileLimit, newer);
    keys.resize(kDirStatsFileLimit);
  }
  std::ranges::sort(keys, newer);
  std::vector<DirStatsRecord> kept;
  kept.reserve(keys.size());
  for (const Key& key : keys) kept.push_back(std::move(records[key.index]));
  // Being stable, this sort keeps the newest first among records with equal paths, and
  // insert_absent_dir_stats lets the first one win.
  std::ranges::stable_sort(kept, {}, [](const DirStatsRecord& r) -> const std::string& { return r.stats.path; });
  return kept;
}

std::string dir_stats_text(std::span<const DirStatsRecord> records, std::uint64_t fingerprint) {
  std::string out;
  // The version line takes 23 bytes (6 for the tag and version, 16 for the fingerprint, 1 for the
  // feed), so 32 covers it.
  out.reserve(kDirStatsHeader.size() + 32 + records.size() * kBytesPerLine);
  out += kDirStatsHeader;
  fmt::format_to(std::back_inserter(out), "v = 1 {:016x}\n", fingerprint);
  for (const DirStatsRecord& record : records) {
    out += kEntryTag;
    append_modified(out, record.stats.modified);
    // Seconds below zero are written as 0 because parse_seconds takes no sign. The nanoseconds of
    // the stored time are not written and come back as 0.
    fmt::format_to(std::back_inserter(out), " {} {} {} {} ", std::max<std::int64_t>(record.stored.seconds, 0),
                   record.stats.folders, record.stats.files, record.stats.size);
    append_escaped_field(out, record.stats.path);
    out += '\n';
  }
  return out;
}

std::vector<DirStatsRecord> parse_dir_stats(std::string_view text, std::uint64_t fingerprint) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<DirStatsRecord> records;
  bool accepted = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // For a last line without a feed, end is npos and end + 1 would wrap to 0, so the loop would
    // never finish; the whole rest is removed instead.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(kVersionTag)) {
      // This holds for later version lines too: a mismatch further down also discards the records
      // already read.
      if (!version_matches(line.substr(kVersionTag.size()), fingerprint)) return {};
      // Entry lines above the first version line are skipped, since nothing yet tells which
      // settings they were made under.
      accepted = true;
    } else if (accepted && line.starts_with(kEntryTag)) {
      if (auto record = parse_entry(line.substr(kEntryTag.size()))) records.push_back(std::move(*record));
    }
  }
  return records;
}

std::expected<void, std::string> write_dir_stats() {
  // The cache lock is held only while the records are copied; sorting, formatting and writing work
  // on that copy.
  const std::vector<DirStatsRecord> kept = dir_stats_for_file(dir_stats_records());
  auto written = write_app_file(kDirStatsFileName, dir_stats_text(kept, visibility_fingerprint()));
  if (!written) base::exit_log(fmt::format("write_dir_stats: writing {} failed: {}", kDirStatsFileName, written.error()));
  return written;
}

void read_dir_stats() {
  if (const std::optional<std::string> text = read_app_file_by_lines(kDirStatsFileName)) {
    insert_absent_dir_stats(parse_dir_stats(*text, visibility_fingerprint()));
  }
  // The cache starts with key 0, so without this the first policy check would see any other key as
  // a change and clear the loaded records. A missing file needs it as well.
  set_dir_stats_cache_policy_key(dir_stats_policy_key());
}

}  // namespace quorin::store
