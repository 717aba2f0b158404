/*
 * Assigns directory entries to groups and orders the groups. group_key_for turns one entry into a
 * key: dates and sizes fall into numbered buckets, names into a first character, paths into a
 * lower-cased extension. compare_group_keys then orders two such keys. Dates are compared as whole
 * local day numbers, so `today` has to be counted the way local_day_number counts.
 */
#include "fs/rows/group_key.h"

#include <ctime>
#include <string_view>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/utf8.h"
#include "base/utf8_iter.h"
#include "fs/rows/day_math.h"
#include "fs/rows/natural_compare.h"
#include "fs/rows/pinyin.h"
#include "fs/rows/unicode_lower.h"

namespace quorin::fs {

namespace {

// Newer means a higher bucket, so ascending order starts with the oldest. A date in the future
// gives a negative count and lands with today in 5; 6 days ago gives 3, 7 days ago gives 2.
std::uint8_t date_bucket(std::int64_t days_ago) {
  if (days_ago <= 0) return 5;
  if (days_ago == 1) return 4;
  if (days_ago < 7) return 3;
  if (days_ago < 30) return 2;
  if (days_ago < 180) return 1;
  return 0;
}

// Upper limits are exclusive: 10,239 bytes gives bucket 1 and 10,240 gives 2. Empty files have
// bucket 0 to themselves.
std::uint8_t size_bucket(std::uint64_t size) {
  if (size == 0) return 0;
  if (size < 10'240) return 1;
  if (size < 1'048'576) return 2;
  if (size < 134'217'728) return 3;
  if (size < 1'073'741'824) return 4;
  return 5;
}

// The two catch-all characters sort around the letters by code point: '#' before 'A', '~' after
// 'Z'.
char32_t initial_of(std::string_view name) {
  if (name.empty()) return U'~';
  std::size_t pos = 0;
  char32_t c = pinyin_initial(base::next_code_point(name, pos));
  // The first character of the full upper-case mapping (ß gives S).
  icu::UnicodeString text(static_cast<UChar32>(c));
  text.toUpper();
  c = static_cast<char32_t>(text.char32At(0));
  if (c >= U'A' && c <= U'Z') return c;
  // u_isdigit accepts decimal digits of every script, not just 0 to 9.
  if (u_isdigit(static_cast<UChar32>(c))) return U'#';
  return U'~';
}

GroupKey extension_key(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A leading dot marks a hidden name, not an extension: ".profile" goes to Other, while
  // "a.tar.gz" gives "gz".
  if (dot == std::string_view::npos || dot == 0) return GroupKey::other();
  const std::string_view ext = name.substr(dot + 1);
  if (ext.empty() || !base::is_valid_utf8(ext)) return GroupKey::other();
  return GroupKey::text_of(unicode_lower(ext));
}

int key_class(const GroupKey& k) {
  if (k.kind == GroupKey::Kind::Folders) return 0;
  if (k.kind == GroupKey::Kind::Other) return 2;
  return 1;
}

}  // namespace

std::optional<std::int64_t> local_day_number(std::int64_t unix_seconds) {
  const auto t = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return std::nullopt;
  // tm_gmtoff is seconds east of UTC, so 23:30 UTC at an offset of +3600 counts as the next day.
  return floor_div(unix_seconds + local.tm_gmtoff, kSecondsPerDay);
}

std::int64_t local_today(const base::Clock& clock) {
  const std::int64_t now = clock.unix_seconds();
  // Falls back to the UTC day when the local conversion fails.
  return local_day_number(now).value_or(floor_div(now, kSecondsPerDay));
}

GroupKey group_key_for(const DirEntry& entry, GroupBy group_by, std::int64_t today) {
  // Under the other groupings folders are keyed like files, by their own date or name.
  if (entry.is_folder && (group_by == GroupBy::Type || group_by == GroupBy::Size || group_by == GroupBy::Extension)) {
    return GroupKey::folders();
  }
  switch (group_by) {
    case GroupBy::Type:
      return GroupKey::text_of(entry.kind_text);
    case GroupBy::Modified: {
      if (!entry.modified) return GroupKey::other();
      const auto day = local_day_number(entry.modified->seconds);
      if (!day) return GroupKey::other();
      return GroupKey::date(date_bucket(today - *day));
    }
    case GroupBy::Size:
      return GroupKey::size(size_bucket(entry.size));
    case GroupBy::Initial:
      return GroupKey::initial_of(initial_of(entry.name));
    case GroupBy::Extension:
      return extension_key(entry.path);
    case GroupBy::None:
      break;
  }
  return GroupKey::other();
}

std::strong_ordering compare_group_keys(const GroupKey& a, const GroupKey& b, bool ascending) {
  const int ca = key_class(a);
  const int cb = key_class(b);
  if (ca != cb) return ca <=> cb;
  // Returns before the direction is applied; two Folders keys, or two Other keys, are equal.
  if (ca != 1) return std::strong_ordering::equal;
  std::strong_ordering order = std::strong_ordering::equal;
  if (a.kind != b.kind) {
    order = a.kind <=> b.kind;
  } else if (a.kind == GroupKey::Kind::Text) {
    order = natural_compare(a.text, b.text);
  } else if (a.kind == GroupKey::Kind::Initial) {
    order = a.initial <=> b.initial;
  } else {
    order = a.bucket <=> b.bucket;
  }
  // Comparing 0 with the ordering swaps less and greater and leaves equal alone.
  return ascending ? order : 0 <=> order;
}

}  // namespace quorin::fs
