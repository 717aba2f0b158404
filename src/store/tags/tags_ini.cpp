/*
 * Turns a tag store into the text of tags.ini and back. Writing puts out the tags, then their
 * parents, the collapsed ids and the tagged paths. Reading takes one line at a time, skips lines
 * it cannot use and gathers the rest in ReadLines. Ids are checked against each other only after
 * the last line, because a line may name a tag that is defined further down.
 */
#include "store/tags/tags_ini.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text.h"
#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/line_words.h"
#include "store/tags/tag_paths.h"

namespace quorin::store {
namespace {

// Every line starts with "#", which read_tags_ini skips, so the header never comes back as data.
constexpr std::string_view kTagsHeader =
    "# quorin 标签数据（自动维护，可手编辑，坏行将被忽略）。\n"
    "# tag = <id> <颜色 0-6|7=无色|#rrggbb> <排序> [名字；空 = 跟随界面语言的色名]\n"
    "# parent = <子标签id> <上级标签id>（层级；旧版本忽略此行，安全降级为平铺）\n"
    "# f = <标签id列表> <绝对路径>\n";

constexpr std::uint8_t kLastPaletteIndex = 6;
// Must stay kLastPaletteIndex + 1, the number parse_color reads as no colour.
constexpr std::string_view kNoColor = "7";

using PathMap = decltype(TagStore::path_tags);

// Takes the first word off `text` (blanks before it skipped).
std::string_view take_word(std::string_view& text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !is_blank(text[end])) ++end;
  // Only the word is taken off; the blanks after it stay in `text`, so callers trim what is left
  // before using it as a name or path.
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

std::optional<std::uint32_t> parse_u32(std::string_view text) { return parse_config_unsigned<std::uint32_t>(text); }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string color_text(const TagColor& color) {
  switch (color.kind) {
    // Capped at 6, because an index of 7 would be read back as no colour.
    case TagColor::Kind::palette: return std::to_string(std::min(color.payload[0], kLastPaletteIndex));
    // Two digits for each channel, padded with 0, make the seven characters parse_color insists
    // on.
    case TagColor::Kind::rgb: return fmt::format("#{:02x}{:02x}{:02x}", color.payload[0], color.payload[1], color.payload[2]);
    case TagColor::Kind::none: break;
  }
  return std::string(kNoColor);
}

std::optional<TagColor> parse_color(std::string_view text) {
  if (text.starts_with('#')) {
    if (text.size() != 7) return std::nullopt;
    TagColor color{.kind = TagColor::Kind::rgb, .payload = {}};
    for (std::size_t i = 0; i < 3; ++i) {
      const int high = hex_digit(text[1 + 2 * i]);
      const int low = hex_digit(text[2 + 2 * i]);
      if (high < 0 || low < 0) return std::nullopt;
      // Digit pairs start at characters 1, 3 and 5: "#1a2b3c" gives 1 * 16 + 10 = 26, then 43 and
      // 60.
      color.payload[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return color;
  }
  const std::optional<std::uint8_t> index = parse_config_unsigned<std::uint8_t>(text);
  if (!index || *index > kLastPaletteIndex + 1) return std::nullopt;
  if (*index == kLastPaletteIndex + 1) return TagColor{.kind = TagColor::Kind::none, .payload = {}};
  return TagColor{.kind = TagColor::Kind::palette, .payload = {*index, 0, 0}};
}

// What the lines give before they are checked against each other.
struct ReadLines {
  TagStore store;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parents;  // (child, parent), file order
  std::set<std::uint32_t> tag_ids;
};

void read_tag(std::string_view value, ReadLines& read) {
  const std::optional<std::uint32_t> id = parse_u32(take_word(value));
  const std::optional<TagColor> color = parse_color(take_word(value));
  const std::optional<std::uint32_t> order = parse_u32(take_word(value));
  // The insert comes last in the chain, so a malformed line does not use up its id and a later
  // good line can still define it. Of two good lines with one id the first wins.
  if (!id || *id == 0 || !color || !order || !read.tag_ids.insert(*id).second) return;
  read.store.tags.push_back(
      Tag{.name = std::string(base::trim(value)), .parent = std::nullopt, .color = *color, .id = *id, .order = *order});
}

void read_parent(std::string_view value, ReadLines& read) {
  const std::optional<std::uint32_t> child = parse_u32(take_word(value));
  const std::optional<std::uint32_t> parent = parse_u32(take_word(value));
  // Only noted here, since set_tag_parent needs both tags to be in the store.
  if (child && parent) read.parents.emplace_back(*child, *parent);
}

void read_collapsed(std::string_view value, ReadLines& read) {
  for (const std::string_view word : line_words(value)) {
    if (const auto id = parse_u32(word)) read.store.collapsed.insert(*id);
  }
}

void read_path(std::string_view value, ReadLines& read) {
  const std::string_view list = take_word(value);
  // The id list ends at the first blank, so everything after it is the path, blanks inside it
  // included.
  const std::string_view field = base::trim(value);
  if (field.empty()) return;
  std::vector<std::uint32_t> ids;
  ids.reserve(static_cast<std::size_t>(std::ranges::count(list, ',')) + 1);
  for (std::string_view rest = list; !rest.empty();) {
    const SplitOnce piece = split_once(rest, ',');
    // A piece that is no number is passed over and the other ids of the line still count.
    if (const auto id = parse_u32(base::trim(piece.head))) ids.push_back(*id);
    rest = piece.rest.value_or(std::string_view());
  }
  if (ids.empty()) return;
  std::string path = field.find('%') == std::string_view::npos ? std::string(field) : unescape_field(field);
  if (!is_normal_tag_path(path)) path = normal_tag_path(path);
  if (path.empty()) return;
  // The file is written sorted by path, so a line almost always goes last.
  PathMap& map = read.store.path_tags;
  // Strictly greater than the last key means the path is new and the end hint is exact. Otherwise
  // the path may be there already, and the later line replaces the earlier one.
  if (map.empty() || map.rbegin()->first < path) {
    map.emplace_hint(map.end(), std::move(path), std::move(ids));
  } else {
    map.insert_or_assign(std::move(path), std::move(ids));
  }
}

void append_number(std::string& out, std::uint32_t number) {
  // The largest 32-bit value, 4294967295, has ten digits, so to_chars cannot run out of room.
  char digits[10];
  const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
  out.append(digits, end);
}

// Drops what names no tag and every repeat within a path's list (the first
// stays), then the paths left with nothing.
void drop_unknown_ids(ReadLines& read) {
  const auto unknown = [&](std::uint32_t id) { return !read.tag_ids.contains(id); };
  TagStore& store = read.store;
  for (auto it = store.path_tags.begin(); it != store.path_tags.end();) {
    std::vector<std::uint32_t>& ids = it->second;
    std::size_t kept = 0;
    for (const std::uint32_t id : ids) {
      const auto kept_end = ids.begin() + static_cast<std::ptrdiff_t>(kept);
      // Kept ids are packed to the front in place; `kept` never passes the id being read. With 9
      // unknown, 3,9,3,1 becomes 3,1 and the resize cuts the rest.
      if (!unknown(id) && std::find(ids.begin(), kept_end, id) == kept_end) ids[kept++] = id;
    }
    ids.resize(kept);
    it = ids.empty() ? store.path_tags.erase(it) : std::next(it);
  }
  std::erase_if(store.collapsed, unknown);
}

}  // namespace

std::string format_tags_ini(const TagStore& store) {
  std::string out(kTagsHeader);
  // Written in store order, which reading keeps; it decides between siblings with equal orders.
  for (const Tag& tag : store.tags) {
    out += fmt::format("tag = {} {} {}", tag.id, color_text(tag.color), tag.order);
    if (!tag.name.empty()) {
      out += ' ';
      out += tag.name;
    }
    out += '\n';
  }
  for (const Tag& tag : store.tags) {
    if (tag.parent) out += fmt::format("parent = {} {}\n", tag.id, *tag.parent);
  }
  std::vector<std::uint32_t> collapsed;
  for (const std::uint32_t id : store.collapsed) {
    if (find_tag(store.tags, id) != nullptr) collapsed.push_back(id);
  }
  if (!collapsed.empty()) out += fmt::format("collapsed = {}\n", fmt::join(collapsed, " "));
  constexpr std::size_t kTypicalLine = 64;
  out.reserve(out.size() + store.path_tags.size() * kTypicalLine);
  for (const auto& [path, ids] : store.path_tags) {
    out += "f = ";
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) out += ',';
      append_number(out, ids[i]);
    }
    out += ' ';
    append_escaped_field(out, path);
    out += '\n';
  }
  return out;
}

TagStore read_tags_ini(std::string_view text) {
  ReadLines read;
  read.store.tags.clear();
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = base::trim(text.substr(0, end));
    // A last line without a newline has end equal to the size, so end + 1 would reach past the
    // text.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line.starts_with('#')) continue;
    const SplitOnce split = split_once(line, '=');
    if (!split.rest) continue;
    const std::string_view key = base::trim(split.head);
    const std::string_view value = base::trim(*split.rest);
    if (key == "tag") {
      read_tag(value, read);
    } else if (key == "parent") {
      read_parent(value, read);
    } else if (key == "collapsed") {
      read_collapsed(value, read);
    } else if (key == "f") {
      read_path(value, read);
    }
  }
  TagStore& store = read.store;
  // Without a single usable tag line the path and collapsed lines have nothing to refer to, so
  // they are given up too.
  if (store.tags.empty()) return default_tag_store();
  drop_unknown_ids(read);
  // For the highest possible id this wraps to 0, which take_free_id steps over in its search for a
  // free one.
  store.next_id = std::ranges::max(store.tags, {}, &Tag::id).id + 1;
  // Applied in file order with the usual checks: after "parent = 1 2", a line "parent = 2 1" would
  // close a ring and is refused.
  for (const auto& [child, parent] : read.parents) set_tag_parent(store, child, parent);
  // Setting the parents raised the revision, but a store just read counts as unchanged.
  store.revision = 0;
  // `store` is a reference into `read`, so without the move the whole store would be copied.
  return std::move(store);
}

}  // namespace quorin::store
