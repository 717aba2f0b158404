#pragma once

// The bookmark run of config.ini. The tree is written in display order and
// that order is the only record of it: a `bookmark` line per bookmark, a
// `bookmark_folder` line per folder (id, parent or "-", name), a
// `bookmark_parent` line per filed bookmark, a `bookmark_name` line per
// custom name and one `bookmark_collapsed` line. A file with only `bookmark`
// lines reads as a flat list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/bookmarks/bookmark_store.h"

namespace quorin::store {

struct BookmarkFolderLine {
  std::uint32_t id = 0;
  std::optional<std::uint32_t> parent;
  std::string name;
  bool operator==(const BookmarkFolderLine&) const = default;
};

struct BookmarkParentLine {
  std::uint32_t folder = 0;
  std::string path;
  bool operator==(const BookmarkParentLine&) const = default;
};

struct BookmarkNameLine {
  std::string path;
  std::string name;
  bool operator==(const BookmarkNameLine&) const = default;
};

// What the bookmark lines of one file said, each list in file order.
struct BookmarkLines {
  std::vector<std::string> paths;
  std::vector<BookmarkFolderLine> folders;
  std::vector<BookmarkParentLine> parents;
  std::vector<BookmarkNameLine> names;
  std::vector<std::uint32_t> collapsed;
};

// Takes one line when `key` is a bookmark key (returning true); a value it
// cannot use adds nothing.
bool read_bookmark_line(BookmarkLines& lines, std::string_view key, std::string_view value);

// The run for `store`: a blank line, the comment and the lines; empty when
// the store holds no folder and no bookmark. Paths and names are escaped so
// that no line break or edge blank can reshape the file. A bookmark whose path
// holds "|" keeps no custom name.
std::string bookmark_section(const BookmarkStore& store);

// Rebuilds the store the lines describe: links to folders that do not exist
// and parent links that would loop are dropped; orders follow the file.
BookmarkStore bookmark_store_from_lines(const BookmarkLines& lines);

// Replaces the process-wide store by the one the lines describe.
void apply_bookmark_lines(const BookmarkLines& lines);

}  // namespace quorin::store
