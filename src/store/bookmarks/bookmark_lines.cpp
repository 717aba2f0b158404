/*
 * Turns the bookmark store into config lines and config lines back into a store. Reading has two
 * stages: read_bookmark_line only parses and collects values in a BookmarkLines, and
 * bookmark_store_from_lines resolves the links once the lines are gathered, so a line may name a
 * folder or path that appears further down. Writing takes its rows from bookmark_tree_rows, so the
 * order of the lines carries the display order and no sort key is written.
 */
#include "store/bookmarks/bookmark_lines.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "store/bookmarks/bookmark_tree_rows.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/key_value_line.h"
#include "store/config/line_words.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

constexpr std::string_view kBookmarksComment = "# 书签（收藏目录；bookmark_* 行描述文件夹结构，旧版本忽略后安全降级为平铺）";

std::optional<std::uint32_t> parse_id(std::string_view text) { return parse_config_unsigned<std::uint32_t>(text); }

// The text of an escaped field as the reader takes it: trimmed, then
// unescaped, so escaped edge blanks survive.
// id, parent ("-" or an id) and the rest as the name, split at single blanks
// (two blanks in a row make an empty, hence bad, piece).
std::optional<BookmarkFolderLine> parse_folder_line(std::string_view value) {
  // For "7 - My docs" the two splits give the id 7, the parent "-" and the name "My docs"; later
  // blanks stay in the name.
  const SplitOnce first = split_at_blank(value);
  if (!first.rest) return std::nullopt;
  const SplitOnce second = split_at_blank(*first.rest);
  const auto id = parse_id(first.head);
  if (!id) return std::nullopt;
  BookmarkFolderLine line{.id = *id, .parent = std::nullopt, .name = {}};
  if (second.head != "-") {
    line.parent = parse_id(second.head);
    // A parent that is neither "-" nor a number rejects the whole line instead of making a root
    // folder.
    if (!line.parent) return std::nullopt;
  }
  // A line that ends after the parent still makes a folder.
  line.name = read_field(second.rest.value_or(std::string_view()));
  return line;
}

std::optional<BookmarkParentLine> parse_parent_line(std::string_view value) {
  const SplitOnce split = split_at_blank(value);
  const auto folder = parse_id(split.head);
  const std::string_view path = trim_white_space(split.rest.value_or(std::string_view()));
  if (!folder || path.empty()) return std::nullopt;
  return BookmarkParentLine{.folder = *folder, .path = unescape_field(path)};
}

std::optional<BookmarkNameLine> parse_name_line(std::string_view value) {
  // Only the first "|" divides, so "a|b|c" is the path "a" with the name "b|c".
  const SplitOnce split = split_once(value, '|');
  const std::string_view path = trim_white_space(split.head);
  const std::string_view name = trim_white_space(split.rest.value_or(std::string_view()));
  if (path.empty() || name.empty()) return std::nullopt;
  return BookmarkNameLine{.path = unescape_field(path), .name = unescape_field(name)};
}

// Lets the parsers report an unusable line as an empty optional, which is dropped here.
template <class T>
void append_if(std::vector<T>& list, std::optional<T> item) {
  if (item) list.push_back(std::move(*item));
}

}  // namespace

bool read_bookmark_line(BookmarkLines& lines, std::string_view key, std::string_view value) {
  if (key == "bookmark") {
    if (!value.empty()) lines.paths.push_back(unescape_field(value));
  } else if (key == "bookmark_folder") {
    append_if(lines.folders, parse_folder_line(value));
  } else if (key == "bookmark_parent") {
    append_if(lines.parents, parse_parent_line(value));
  } else if (key == "bookmark_name") {
    append_if(lines.names, parse_name_line(value));
  } else if (key == "bookmark_collapsed") {
    // A word that is no id is skipped alone; the other ids on the line still count.
    for (std::string_view word : line_words(value)) {
      append_if(lines.collapsed, parse_id(word));
    }
  } else {
    return false;
  }
  return true;
}

std::string bookmark_section(const BookmarkStore& store) {
  if (store.folders.empty() && store.bookmarks.empty()) return {};
  // One list of rows feeds every pass below, so the passes agree on order and on parents. A link
  // to a folder that is gone already shows as no parent here.
  const std::vector<BookmarkTreeRow> rows = bookmark_tree_rows(store);
  const auto is_bookmark = [](const BookmarkTreeRow& row) { return row.kind == BookmarkRowKind::bookmark; };

  std::string out = fmt::format("\n{}\n", kBookmarksComment);
  // The reader numbers bookmarks by line position. With "a" in folder 1 and "b" at the top level
  // the lines are a, b, which read back as orders 0 and 1.
  for (const BookmarkTreeRow& row : rows) {
    if (is_bookmark(row)) append_key_value_line(out, "bookmark", escape_field(row.path));
  }
  for (const BookmarkTreeRow& row : rows) {
    if (is_bookmark(row)) continue;
    // Folder 2 inside folder 1, named Work, gives "2 1 Work"; a root folder has "-" in the middle.
    const std::string parent = row.parent ? fmt::format("{}", *row.parent) : "-";
    append_key_value_line(out, "bookmark_folder", fmt::format("{} {} {}", row.id, parent, escape_field(row.name)));
  }
  for (const BookmarkTreeRow& row : rows) {
    // A bookmark at the top level needs no line, because a path without one reads back as unfiled.
    if (is_bookmark(row) && row.parent) {
      append_key_value_line(out, "bookmark_parent", fmt::format("{} {}", *row.parent, escape_field(row.path)));
    }
  }
  for (const BookmarkTreeRow& row : rows) {
    // The reader splits at the first "|", so such a path cannot carry a name.
    if (is_bookmark(row) && !row.name.empty() && row.path.find('|') == std::string::npos) {
      append_key_value_line(out, "bookmark_name", fmt::format("{}|{}", escape_field(row.path), escape_field(row.name)));
    }
  }
  std::string collapsed;
  // The set iterates in ascending order, so folded folders 5 and 2 give "2 5". Ids whose folder is
  // gone are left out.
  for (std::uint32_t id : store.collapsed) {
    if (find_bookmark_folder(store.folders, id) == nullptr) continue;
    if (!collapsed.empty()) collapsed += ' ';
    collapsed += fmt::format("{}", id);
  }
  if (!collapsed.empty()) append_key_value_line(out, "bookmark_collapsed", collapsed);
  return out;
}

BookmarkStore bookmark_store_from_lines(const BookmarkLines& lines) {
  BookmarkStore store;
  std::vector<const BookmarkFolderLine*> kept;
  for (const BookmarkFolderLine& line : lines.folders) {
    // Id 0 is reserved as no folder, and the first line with an id wins over later ones.
    if (line.id == 0 || find_bookmark_folder(store.folders, line.id) != nullptr) continue;
    // Every folder starts at the top level, so that a child listed before its parent can still be
    // linked below.
    store.folders.push_back({.name = std::string(trim_white_space(line.name)),
                             .parent = std::nullopt,
                             .id = line.id,
                             .order = static_cast<std::uint32_t>(store.folders.size())});
    // Only accepted lines are linked later; otherwise the parent of a rejected duplicate would be
    // applied to the folder that took the id first.
    kept.push_back(&line);
  }
  // Linked through the move so that a link that would close a loop is refused.
  for (const BookmarkFolderLine* line : kept) {
    if (line->parent && find_bookmark_folder(store.folders, *line->parent) != nullptr) {
      // If 1 names 2 as parent and 2 names 1, folder 1 goes under 2, then the second move is
      // refused and 2 stays a root.
      move_bookmark_folder(store, line->id, line->parent, std::nullopt);
    }
  }
  // The moves above gave linked folders new, higher orders. Folders stand in file order in the
  // list, so the index restores it.
  for (std::size_t i = 0; i < store.folders.size(); ++i) {
    store.folders[i].order = static_cast<std::uint32_t>(i);
  }

  std::map<std::string_view, std::uint32_t> folder_of;
  for (const BookmarkParentLine& line : lines.parents) {
    // The folder is checked before the path is claimed, so a link to an unknown folder does not
    // block a later usable line for the same path.
    if (find_bookmark_folder(store.folders, line.folder) != nullptr) folder_of.try_emplace(line.path, line.folder);
  }
  std::map<std::string_view, std::string_view> name_of;
  for (const BookmarkNameLine& line : lines.names) {
    // Trimmed again because unescaping can bring back edge blanks, which stored names do not have.
    const std::string_view name = trim_white_space(line.name);
    if (!name.empty()) name_of.try_emplace(line.path, name);
  }
  // Skipped lines leave gaps in the orders, which does no harm as orders are only compared.
  for (std::size_t i = 0; i < lines.paths.size(); ++i) {
    const std::string& path = lines.paths[i];
    if (path.empty() || is_bookmarked(store.bookmarks, path)) continue;
    const auto folder = folder_of.find(path);
    const auto name = name_of.find(path);
    store.bookmarks.push_back(
        {.path = path,
         .name = name == name_of.end() ? std::string() : std::string(name->second),
         .folder = folder == folder_of.end() ? std::nullopt : std::optional<std::uint32_t>(folder->second),
         .order = static_cast<std::uint32_t>(i)});
  }

  for (std::uint32_t id : lines.collapsed) {
    if (find_bookmark_folder(store.folders, id) != nullptr) store.collapsed.insert(id);
  }
  std::uint32_t highest = 0;
  for (const BookmarkFolder& f : store.folders) highest = std::max(highest, f.id);
  // With no folders this gives 1. After the largest id it wraps to 0, which create_bookmark_folder
  // takes as 1.
  store.next_folder_id = highest + 1;
  // Linking folders above bumped the counter; a loaded store starts from 0 however many links it
  // had.
  store.revision = 0;
  return store;
}

void apply_bookmark_lines(const BookmarkLines& lines) { replace_bookmark_store(bookmark_store_from_lines(lines)); }

}  // namespace quorin::store
