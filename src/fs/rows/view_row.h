#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace quorin::fs {

// One visible row of a tab: which entry it shows and how.
struct ViewRow {
  std::vector<std::uint32_t> match_positions;  // byte offsets of the characters a filter marked, ascending
  std::uint32_t entry = 0;                     // index into the tab's entries
  std::uint32_t depth = 0;                     // nesting level in the details tree
  std::uint32_t score = 0;                     // fuzzy score of the match, 0 without a filter
  bool operator==(const ViewRow&) const = default;
};

// The key of a group of rows.
struct GroupKey {
  enum class Kind : std::uint8_t {
    Folders,  // the folders, when grouping by type, size or extension
    Date,     // bucket: 5 today ... 0 older than 180 days
    Size,     // bucket: 0 empty ... 5 from 1 GiB
    Initial,  // initial: 'A'-'Z', '#' for a digit, '~' for anything else
    Text,     // text: a kind text or a lower-cased extension
    Other,    // no key: no modified time, no extension
  };

  Kind kind = Kind::Other;
  std::uint8_t bucket = 0;
  char32_t initial = 0;
  std::string text;

  static GroupKey folders() { return GroupKey{Kind::Folders, 0, 0, {}}; }
  static GroupKey date(std::uint8_t bucket) { return GroupKey{Kind::Date, bucket, 0, {}}; }
  static GroupKey size(std::uint8_t bucket) { return GroupKey{Kind::Size, bucket, 0, {}}; }
  static GroupKey initial_of(char32_t c) { return GroupKey{Kind::Initial, 0, c, {}}; }
  static GroupKey text_of(std::string text) { return GroupKey{Kind::Text, 0, 0, std::move(text)}; }
  static GroupKey other() { return GroupKey{Kind::Other, 0, 0, {}}; }

  auto operator<=>(const GroupKey&) const = default;
};

// One group of a tab's rows.
struct RowGroup {
  GroupKey key;
  std::uint32_t first_row = 0;     // index into the rows
  std::uint32_t row_count = 0;     // rows it occupies (or would, when folded)
  std::uint32_t member_count = 0;  // entries in it
  bool folded = false;
  bool operator==(const RowGroup&) const = default;
};

// A group of one folder's list.
struct GroupRef {
  std::string folder;
  GroupKey key;
  bool operator==(const GroupRef&) const = default;
};

}  // namespace quorin::fs
