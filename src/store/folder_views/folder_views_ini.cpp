/*
 * Turns the map of folder views into the lines of its ini file and back. A line holds a stamp, a
 * comma-separated list of the fields that differ from the default view, and the escaped folder
 * key; field_list and apply_item are the two ends of that list and must agree on the short names
 * and on the meaning of the values. Reading drops the lines and items it cannot use and keeps the
 * rest, then trim_folder_views cuts the map to its limit.
 */
#include "store/folder_views/folder_views_ini.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/key_value_line.h"
#include "store/config/line_words.h"
#include "store/session/snapshot_tokens.h"
#include "store/settings/panel_shown_word.h"
#include "store/settings/view_levels.h"

namespace quorin::store {
namespace {

constexpr std::string_view kFolderViewsHeader = "# quorin folder view memory — 每个文件夹记住的视图与排序\n";
constexpr std::string_view kLinePrefix = "v = ";
// The position of a word is its ViewMode value, cast in both directions, so the order must follow
// the enum.
constexpr std::array<std::string_view, 4> kViewModes = {"list", "icons", "gallery", "columns"};
constexpr std::size_t kGallerySlot = 0;
constexpr std::size_t kColumnsSlot = 1;
constexpr std::size_t kListSlot = 2;

// ---- Writing ----

// Collects the "name:value" items of the fields that differ from the
// default view.
class FieldList {
 public:
  void add(std::string_view name, std::string_view value) {
    if (!text_.empty()) text_ += ',';
    text_ += name;
    text_ += ':';
    text_ += value;
  }
  void add_number(std::string_view name, std::uint64_t value) { add(name, fmt::format("{}", value)); }
  void add_size(std::string_view name, float value, float fallback) {
    if (value != fallback || std::isnan(value)) add(name, format_config_float(value));
  }
  // An empty list would be refused on reading, so a fully default view is written as "-".
  std::string_view text() const { return text_.empty() ? std::string_view("-") : std::string_view(text_); }

 private:
  std::string text_;
};

// Pixels rather than the level go into the file, so a saved size still finds its nearest match
// when the list of levels changes. A level past the end counts as the last one: with levels 48, 64
// and 96, level 5 gives 96. The check for an empty list keeps size() - 1 from wrapping.
std::uint16_t icon_pixels(std::uint32_t level, std::span<const std::uint16_t> icon_levels) {
  if (icon_levels.empty()) return 0;
  return icon_levels[std::min<std::size_t>(level, icon_levels.size() - 1)];
}

// Writes only what differs, in a fixed order: gallery zoom 150 and list zoom 80 on an otherwise
// default view give "zg:150,zl:80". As parse_field_list starts from the same defaults, changing
// one also changes what an omitted field means in files already saved.
std::string field_list(const FolderView& v, std::span<const std::uint16_t> icon_levels) {
  const FolderView d = default_folder_view();
  FieldList f;
  if (v.view_mode != d.view_mode) {
    const auto mode = static_cast<std::size_t>(v.view_mode);
    // A mode outside the table is written as "list" instead of indexing past the end.
    f.add("m", kViewModes[mode < kViewModes.size() ? mode : 0]);
  }
  if (v.icon_level != d.icon_level) f.add_number("ipx", icon_pixels(v.icon_level, icon_levels));
  if (v.view_variant != d.view_variant) f.add("ar", gallery_layout_token(GalleryLayout{v.view_variant}));
  if (v.zoom_percent[kGallerySlot] != d.zoom_percent[kGallerySlot]) f.add_number("zg", v.zoom_percent[kGallerySlot]);
  if (v.zoom_percent[kColumnsSlot] != d.zoom_percent[kColumnsSlot]) f.add_number("zc", v.zoom_percent[kColumnsSlot]);
  if (v.zoom_percent[kListSlot] != d.zoom_percent[kListSlot]) f.add_number("zl", v.zoom_percent[kListSlot]);
  if (v.sort_key != d.sort_key) f.add("sk", sort_key_token(static_cast<std::uint8_t>(v.sort_key)));
  if (v.sort_ascending != d.sort_ascending) f.add("sa", flag_word(v.sort_ascending));
  if (v.placement != d.placement) f.add("dfo", placement_token(static_cast<std::uint8_t>(v.placement)));
  if (v.group_by != d.group_by) f.add("gb", group_by_token(static_cast<std::uint8_t>(v.group_by)));
  if (v.gallery_strip_side != d.gallery_strip_side) f.add("gsd", side_token(PanelSide{v.gallery_strip_side}));
  if (v.gallery_strip_sliding != d.gallery_strip_sliding) f.add("gsf", flag_word(v.gallery_strip_sliding));
  f.add_size("gth", v.gallery_strip_size, d.gallery_strip_size);
  if (v.gallery_details_hidden != d.gallery_details_hidden) f.add("gim", panel_shown_word(v.gallery_details_hidden));
  if (v.gallery_details_side != d.gallery_details_side) f.add("gis", side_token(PanelSide{v.gallery_details_side}));
  f.add_size("giz", v.gallery_panel_width, d.gallery_panel_width);
  if (v.preview_hidden != d.preview_hidden) f.add("sdm", panel_shown_word(v.preview_hidden));
  if (v.column_preview_hidden != d.column_preview_hidden) f.add("sdc", panel_shown_word(v.column_preview_hidden));
  // preview_side has its own numbering and must be converted first; the gallery sides above are
  // cast to PanelSide as they are.
  if (v.preview_side != d.preview_side) f.add("sdd", side_token(panel_side_of_preview_side(v.preview_side)));
  f.add_size("sds", v.preview_size, d.preview_size);
  if (v.info_strip_hidden != d.info_strip_hidden) f.add("smm", panel_shown_word(v.info_strip_hidden));
  f.add_size("sms", v.info_strip_height, d.info_strip_height);
  return std::string(f.text());
}

// ---- Reading ----

std::optional<bool> parse_flag(std::string_view word) {
  if (word == "1" || word == "true") return true;
  if (word == "0" || word == "false") return false;
  return std::nullopt;
}

// "pin" and "auto" show a panel, "off" hides it; the result is the hidden flag.
std::optional<float> parse_size(std::string_view word) {
  const auto value = parse_config_float(word);
  // isfinite also turns away NaN, which the test against 0 would let through. Upper limits are not
  // applied here.
  if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
  return value;
}

std::optional<ViewMode> parse_view_mode(std::string_view word) {
  for (std::size_t i = 0; i < kViewModes.size(); ++i) {
    if (kViewModes[i] == word) return static_cast<ViewMode>(i);
  }
  return std::nullopt;
}

template <typename T, typename U>
bool assign_if_set(T& field, const std::optional<U>& value) {
  // The cast below is unchecked, so the range of a value is up to the parser that made it; without
  // a value the field stays as it was.
  if (!value) return false;
  field = static_cast<T>(*value);
  return true;
}

// Applies one item; false when its name is unknown or its value does not
// parse (the field then keeps its value).
bool apply_item(FolderView& v, std::string_view name, std::string_view value,
                std::span<const std::uint16_t> icon_levels) {
  if (name == "m") return assign_if_set(v.view_mode, parse_view_mode(value));
  if (name == "ipx") {
    const auto pixels = parse_config_unsigned<std::uint16_t>(value);
    if (!pixels) return false;
    // With levels 48, 64 and 96, a saved 70 gives index 1, since 64 is the nearest.
    v.icon_level = static_cast<std::uint32_t>(nearest_level_index(icon_levels, *pixels));
    return true;
  }
  if (name == "zg") return assign_if_set(v.zoom_percent[kGallerySlot], parse_config_unsigned<std::uint16_t>(value));
  if (name == "zc") return assign_if_set(v.zoom_percent[kColumnsSlot], parse_config_unsigned<std::uint16_t>(value));
  if (name == "zl") return assign_if_set(v.zoom_percent[kListSlot], parse_config_unsigned<std::uint16_t>(value));
  if (name == "sk") return assign_if_set(v.sort_key, parse_sort_key_token(value));
  if (name == "dfo") return assign_if_set(v.placement, parse_placement_token(value));
  if (name == "gb") return assign_if_set(v.group_by, parse_group_by_token(value));
  if (name == "ar") return assign_if_set(v.view_variant, parse_gallery_layout_token(value));
  if (name == "sa") return assign_if_set(v.sort_ascending, parse_flag(value));
  if (name == "gsf") return assign_if_set(v.gallery_strip_sliding, parse_flag(value));
  if (name == "gim") return assign_if_set(v.gallery_details_hidden, parse_panel_hidden(value));
  if (name == "sdm") return assign_if_set(v.preview_hidden, parse_panel_hidden(value));
  if (name == "sdc") return assign_if_set(v.column_preview_hidden, parse_panel_hidden(value));
  if (name == "smm") return assign_if_set(v.info_strip_hidden, parse_panel_hidden(value));
  if (name == "gsd") return assign_if_set(v.gallery_strip_side, parse_side_token(value));
  if (name == "gis") return assign_if_set(v.gallery_details_side, parse_side_token(value));
  if (name == "sdd") {
    const auto side = parse_side_token(value);
    if (!side) return false;
    v.preview_side = preview_side_of_panel_side(*side);
    return true;
  }
  if (name == "gth") return assign_if_set(v.gallery_strip_size, parse_size(value));
  if (name == "giz") return assign_if_set(v.gallery_panel_width, parse_size(value));
  if (name == "sds") return assign_if_set(v.preview_size, parse_size(value));
  if (name == "sms") return assign_if_set(v.info_strip_height, parse_size(value));
  return false;
}

// None when the list is not "-" and none of its items applied.
std::optional<FolderView> parse_field_list(std::string_view list, std::span<const std::uint16_t> icon_levels) {
  FolderView view = default_folder_view();
  if (list == "-") return view;
  bool applied = false;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const SplitOnce item = split_once(list.substr(start, comma - start), ':');
    // An item without a colon has no rest and is passed over. "zg:150,foo:1" sets the zoom and
    // ignores foo; "foo:1" alone applies nothing, so the whole list is refused.
    if (item.rest && apply_item(view, item.head, *item.rest, icon_levels)) applied = true;
    start = comma + 1;
  }
  if (!applied) return std::nullopt;
  return view;
}

struct ParsedLine {
  std::string key;
  StampedFolderView entry;
};

// Splits at the first two spaces only, as the key comes last and may hold spaces itself: "v = 17
// zg:150 /home/a b" gives stamp 17, list "zg:150" and key "/home/a b".
std::optional<ParsedLine> parse_line(std::string_view line, std::span<const std::uint16_t> icon_levels) {
  if (!line.starts_with(kLinePrefix)) return std::nullopt;
  const SplitOnce stamp = split_once(line.substr(kLinePrefix.size()), ' ');
  if (!stamp.rest) return std::nullopt;
  const SplitOnce fields = split_once(*stamp.rest, ' ');
  if (!fields.rest) return std::nullopt;
  // Unescaped after the split, so a character restored here cannot be mistaken for a separator.
  std::string key = unescape_field(base::trim(*fields.rest));
  if (key.empty() || key.find('\x01') != std::string::npos) return std::nullopt;
  auto view = parse_field_list(fields.head, icon_levels);
  if (!view) return std::nullopt;
  // A stamp that does not parse becomes 0, the lowest one, so such an entry is among the first to
  // go when the map is trimmed.
  return ParsedLine{.key = std::move(key),
                    .entry = {.stamp = parse_config_unsigned<std::uint64_t>(stamp.head).value_or(0), .view = *view}};
}

}  // namespace

// Drops the entries with the lowest stamps until `limit` remain. Equal stamps are settled by key,
// so the outcome does not depend on the map's own order.
void trim_folder_views(FolderViewMap& views, std::size_t limit) {
  if (views.size() <= limit) return;
  using Entry = FolderViewMap::iterator;
  std::vector<Entry> entries;
  entries.reserve(views.size());
  for (auto it = views.begin(); it != views.end(); ++it) entries.push_back(it);
  const auto older = [](Entry a, Entry b) {
    return std::tie(a->second.stamp, a->first) < std::tie(b->second.stamp, b->first);
  };
  const auto excess = static_cast<std::ptrdiff_t>(views.size() - limit);
  // A full sort is not needed: with 103 entries and a limit of 100, excess is 3 and settling
  // position 2 leaves the three oldest in front. The early return keeps excess at 1 or more, so
  // the position is valid.
  std::nth_element(entries.begin(), entries.begin() + excess - 1, entries.end(), older);
  // Relies on erasing one entry leaving the iterators to the others valid.
  for (auto it = entries.begin(); it != entries.begin() + excess; ++it) views.erase(*it);
}

std::string format_folder_views(const FolderViewMap& views, std::span<const std::uint16_t> icon_levels) {
  std::vector<const FolderViewMap::value_type*> sorted;
  sorted.reserve(views.size());
  for (const auto& entry : views) sorted.push_back(&entry);
  // Sorted by key so that equal maps give equal text; returning a reference spares a copy of the
  // key at each comparison.
  std::ranges::sort(sorted, {}, [](const auto* entry) -> const std::string& { return entry->first; });
  std::string out(kFolderViewsHeader);
  for (const auto* entry : sorted) {
    fmt::format_to(std::back_inserter(out), "{}{} {} {}\n", kLinePrefix, entry->second.stamp,
                   field_list(entry->second.view, icon_levels), escape_field(entry->first));
  }
  return out;
}

FolderViewMap parse_folder_views(std::string_view text, std::span<const std::uint16_t> icon_levels) {
  // Left in place, the mark would make the first line fail its test for '#' or for the prefix.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  FolderViewMap views;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = base::trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.starts_with('#')) continue;
    // The first line for a key wins; try_emplace ignores later ones whatever their stamps.
    if (auto parsed = parse_line(line, icon_levels)) views.try_emplace(std::move(parsed->key), parsed->entry);
  }
  // Done once at the end, so that what stays is decided by stamp and not by the place in the file.
  trim_folder_views(views);
  return views;
}

}  // namespace quorin::store
