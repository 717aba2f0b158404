/*
 * Turns a window's tree of splits and tab groups into lines of text and back. Writing walks the
 * tree depth-first and leaves out settings lines that hold nothing but defaults; reading starts
 * from the TabSnapshot defaults, so both halves have to agree on them. Reading is recursive
 * descent over one shared LineSource: a node takes its own line, a split then reads two nodes, and
 * a tab group reads its tabs. A new kind of detail line needs a writer, an entry in kTabDetailTags
 * and a case in apply_tab_detail.
 */
#include "store/session/snapshot_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "base/text.h"
#include "store/config/append_format.h"
#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/line_words.h"
#include "store/session/snapshot_tokens.h"
#include "store/settings/panel_shown_word.h"

namespace quorin::store {
namespace {

constexpr float kRatioMin = 0.05f;
constexpr float kRatioMax = 0.95f;
// Inclusive range for the three levels of a "Z " line; a number outside it is ignored, not
// clamped.
constexpr std::uint16_t kLevelMin = 50;
constexpr std::uint16_t kLevelMax = 300;
constexpr std::uint16_t kIconSizeMin = 16;
constexpr std::uint16_t kIconSizeMax = 512;

// The tab lines that may follow a "T " line.
constexpr std::array<std::string_view, 12> kTabDetailTags = {"G ", "D ", "Z ", "P ", "A ", "M ",
                                                             "W ", "B ", "H ", "Y ", "C ", "V "};

// The cast matters where char is signed: the bytes of a non-ASCII UTF-8 character would otherwise
// be negative and count as below 0x20.
bool has_c0_control(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// ---- Writing ----

void append_location(std::string& out, std::string_view location, const SnapshotCodec& codec) {
  out += escape_field(codec.location_token(location));
}

// The part of a long history that is written: up to kSnapshotHistoryAfter
// entries after the current one and the rest of the limit before it.
struct HistoryWindow {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::uint64_t index = 0;
};

// With 100 entries and entry 60 current, 8 entries after it and 41 before it are kept: begin 19,
// end 69, index 41, which is 50 entries in all. Near the start fewer are written, as unused room
// before the current entry is not handed to the later ones: current 3 of 100 gives begin 0, end
// 12.
HistoryWindow history_window(std::size_t size, std::uint64_t current) {
  if (size <= kSnapshotHistoryLimit) return {.begin = 0, .end = size, .index = current};
  const std::size_t at = static_cast<std::size_t>(std::min<std::uint64_t>(current, size - 1));
  const std::size_t after = std::min(size - 1 - at, kSnapshotHistoryAfter);
  const std::size_t before = std::min(at, kSnapshotHistoryLimit - 1 - after);
  return {.begin = at - before, .end = at + after + 1, .index = before};
}

// The numbers repeat the initialisers in TabSnapshot and must change with them: a tab that passes
// gets no "G " line, and the reader then leaves those initialisers in place. The same holds for
// docked_panels_default and "D ".
bool gallery_panels_default(const TabSnapshot& tab) {
  return !tab.gallery_panel_hidden && tab.gallery_panel_side == PanelSide::Right && tab.gallery_panel_width == 220.0f &&
         tab.strip_size == 64.0f && !tab.strip_float;
}

bool docked_panels_default(const TabSnapshot& tab) {
  return tab.docked_panel_hidden && tab.docked_panel_side == PanelSide::Right && tab.docked_panel_size == 280.0f &&
         !tab.column_preview_hidden && !tab.info_hidden && tab.info_height == 0.0f;
}

void write_follow(std::string& out, const PreviewFollow& follow) {
  struct Writer {
    std::string& out;
    void operator()(const FollowGroup& f) const { append_format(out, "B group {}\n", f.group); }
    void operator()(const FollowRemoteGroup& f) const { append_format(out, "B rgroup {} {}\n", f.window, f.group); }
    void operator()(const FollowTab& f) const { append_format(out, "B tab {} {}\n", f.group, f.tab); }
    void operator()(const FollowFocus&) const {}
    void operator()(const FollowPin& f) const {
      // An empty path would read back as no follow at all, so it is left out.
      if (!f.path.empty()) append_format(out, "B pin {}\n", escape_field(f.path));
    }
  };
  std::visit(Writer{out}, follow);
}

void write_tab(std::string& out, const TabSnapshot& tab, const SnapshotCodec& codec) {
  const ViewChoice view{.view = tab.view, .icon_class = tab.icon_class, .strip_side = tab.strip_side};
  append_format(out, "T {} {} {} {} ", view_token(view), sort_key_token(tab.sort_key), tab.ascending ? "asc" : "desc",
         placement_token(tab.placement));
  // The location ends the line because the reader takes all that is left after four words, spaces
  // included.
  append_location(out, tab.location, codec);
  out += '\n';

  // All five words are written when one differs, since the reader goes by position. In any other
  // view the gallery settings are not written and come back as defaults.
  if (tab.view == kViewGallery && !gallery_panels_default(tab)) {
    append_format(out, "G {} {} {} {} {}\n", panel_shown_word(tab.gallery_panel_hidden), side_token(tab.gallery_panel_side),
           format_config_float(tab.gallery_panel_width), format_config_float(tab.strip_size),
           tab.strip_float ? "float" : "docked");
  }
  if (!docked_panels_default(tab)) {
    append_format(out, "D {} {} {} {} {} {}\n", panel_shown_word(tab.docked_panel_hidden), side_token(tab.docked_panel_side),
           format_config_float(tab.docked_panel_size), panel_shown_word(tab.column_preview_hidden),
           panel_shown_word(tab.info_hidden), format_config_float(tab.info_height));
  }
  if (tab.group_by != kGroupNone) append_format(out, "P {}\n", group_by_token(tab.group_by));
  if (tab.gallery_layout != GalleryLayout::Grid) append_format(out, "A {}\n", gallery_layout_token(tab.gallery_layout));

  const std::uint16_t class_size = codec.icon_size_for_class(tab.icon_class);
  const bool levels_default = tab.gallery_level == 100 && tab.columns_level == 100 && tab.list_level == 100;
  // An icon size equal to its class's size brings out no line. Once a level differs, the fourth
  // word is written anyway, with the class size in place of an unset icon_size.
  if (!levels_default || (tab.icon_size && *tab.icon_size != class_size)) {
    append_format(out, "Z {} {} {} {}\n", tab.gallery_level, tab.columns_level, tab.list_level,
           tab.icon_size.value_or(class_size));
  }

  // A shell id the reader would trim to nothing, or one holding control
  // characters, cannot be kept; an empty working folder is what "M " alone
  // gives.
  if (tab.terminal && !has_c0_control(tab.terminal->shell_id) && !base::trim(tab.terminal->shell_id).empty()) {
    // The shell id goes out unescaped, so a line feed in it would start a new line; the check
    // above rules that out. "W " has to follow "M ", as the reader drops a working folder while
    // the tab has no terminal.
    append_format(out, "M {}\n", tab.terminal->shell_id);
    if (!tab.terminal->working_folder.empty()) append_format(out, "W {}\n", escape_field(tab.terminal->working_folder));
  }
  if (tab.follow) write_follow(out, *tab.follow);

  // A single entry needs no lines: the reader rebuilds a one-entry history from the location.
  if (tab.history.size() > 1) {
    const HistoryWindow window = history_window(tab.history.size(), tab.history_index);
    append_format(out, "H {}\n", window.index);
    for (std::size_t i = window.begin; i < window.end; ++i) {
      out += "Y ";
      append_location(out, tab.history[i], codec);
      out += '\n';
    }
  }
  for (const RememberedItem& pair : tab.remembered) {
    out += "C ";
    append_location(out, pair.folder, codec);
    out += "\nV ";
    append_location(out, pair.item, codec);
    out += '\n';
  }
}

void write_leaf(std::string& out, const SnapshotLeaf& leaf, const SnapshotCodec& codec) {
  // The count tells the reader how many tabs belong to this group, as no line marks the group's
  // end.
  append_format(out, "L {} {}", leaf.active, leaf.tabs.size());
  if (leaf.columns) {
    const SnapshotColumns& c = *leaf.columns;
    append_format(out, " w={},{}", format_config_float(c.fitted_width), format_config_float(c.name_width));
    for (const float width : c.widths) append_format(out, ",{}", format_config_float(width));
  }
  out += '\n';
  for (const TabSnapshot& tab : leaf.tabs) write_tab(out, tab, codec);
}

// ---- Reading ----

template <std::unsigned_integral T>
std::optional<T> unsigned_in(std::string_view word, T low, T high) {
  const auto value = parse_config_unsigned<T>(word);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// "pin" and "auto" mean shown, "off" hidden.
template <typename T>
void set_if(T& field, const std::optional<T>& value) {
  // A word that did not parse leaves the field as it was, at its default or at what an earlier
  // line set.
  if (value) field = *value;
}

// Takes the numbers after "w=": fitted width, name width, then five to seven column widths. One
// number that is not finite or not above zero drops the whole layout, and the tab group then has
// no columns.
std::optional<SnapshotColumns> parse_columns_word(std::string_view values) {
  std::vector<float> numbers;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = values.find(',', start);
    // At the last number comma is npos and the count becomes huge, which substr cuts to the end of
    // the text.
    const auto number = parse_config_float(values.substr(start, comma - start));
    if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (numbers.size() < 7 || numbers.size() > 9) return std::nullopt;
  // widths starts from kDefaultColumnWidths, so with seven numbers the first five kinds are set
  // and any further kind keeps its default.
  SnapshotColumns columns{.fitted_width = numbers[0], .name_width = numbers[1]};
  std::copy(numbers.begin() + 2, numbers.end(), columns.widths.begin());
  return columns;
}

// The "T " line's rest: view, sort key, order, placement and the location
// (the rest of the line, This PC when missing).
std::optional<TabSnapshot> parse_tab_line(std::string_view rest, const SnapshotCodec& codec) {
  std::array<std::string_view, 4> words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto [head, tail] = split_once(rest, ' ');
    words[i] = head;
    // Only the fourth word may end the line: "list name asc mixed" is enough and leaves the
    // location empty, "list name asc" is not.
    if (!tail && i + 1 < words.size()) return std::nullopt;
    rest = tail.value_or(std::string_view{});
  }
  const auto view = parse_view_token(words[0]);
  const auto sort_key = parse_sort_key_token(words[1]);
  const auto placement = parse_placement_token(words[3]);
  if (!view || !sort_key || !placement || (words[2] != "asc" && words[2] != "desc")) return std::nullopt;
  TabSnapshot tab;
  tab.view = view->view;
  tab.icon_class = view->icon_class;
  tab.strip_side = view->strip_side;
  tab.sort_key = *sort_key;
  tab.ascending = words[2] == "asc";
  tab.placement = *placement;
  tab.location = codec.parse_location_token(unescape_field(rest));
  return tab;
}

// Reads the part after "B ". "tab 2 5" gives group 2, tab 5; "group" takes exactly one number, so
// "group 3 4" gives none, as does an unknown kind.
std::optional<PreviewFollow> parse_follow(std::string_view rest) {
  rest = base::trim(rest);
  if (rest == "focus") return FollowFocus{};
  const auto [kind, args] = split_once(rest, ' ');
  if (!args) return std::nullopt;
  if (kind == "pin") {
    const std::string_view path = base::trim(*args);
    if (path.empty()) return std::nullopt;
    return FollowPin{unescape_field(path)};
  }
  const std::vector<std::string_view> numbers = line_words(*args);
  std::array<std::optional<std::uint64_t>, 2> n;
  for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 2); ++i) {
    n[i] = parse_config_unsigned<std::uint64_t>(numbers[i]);
  }
  if (kind == "group" && numbers.size() == 1 && n[0]) return FollowGroup{*n[0]};
  if (numbers.size() != 2 || !n[0] || !n[1]) return std::nullopt;
  if (kind == "rgroup") return FollowRemoteGroup{.window = *n[0], .group = *n[1]};
  if (kind == "tab") return FollowTab{.group = *n[0], .tab = *n[1]};
  return std::nullopt;
}

// Applies one detail line to the tab being read. `pending_folder` is the
// folder of a "C " line still waiting for its "V ".
void apply_tab_detail(TabSnapshot& tab, std::string_view line, std::optional<std::string>& pending_folder,
                      const SnapshotCodec& codec) {
  // Relies on is_tab_detail having matched: the line has at least a tag letter and a space, so
  // front and substr(2) are valid.
  const char tag = line.front();
  const std::string_view rest = line.substr(2);
  const std::vector<std::string_view> words = line_words(rest);
  const auto word = [&](std::size_t i) { return i < words.size() ? words[i] : std::string_view{}; };
  const auto location = [&] { return codec.parse_location_token(unescape_field(rest)); };
  switch (tag) {
    case 'G':
      set_if(tab.gallery_panel_hidden, parse_panel_hidden(word(0)));
      set_if(tab.gallery_panel_side, parse_side_token(word(1)));
      set_if(tab.gallery_panel_width, parse_config_float(word(2)));
      set_if(tab.strip_size, parse_config_float(word(3)));
      if (word(4) == "float") tab.strip_float = true;
      break;
    case 'D':
      set_if(tab.docked_panel_hidden, parse_panel_hidden(word(0)));
      set_if(tab.docked_panel_side, parse_side_token(word(1)));
      set_if(tab.docked_panel_size, parse_config_float(word(2)));
      set_if(tab.column_preview_hidden, parse_panel_hidden(word(3)));
      set_if(tab.info_hidden, parse_panel_hidden(word(4)));
      set_if(tab.info_height, parse_config_float(word(5)));
      break;
    case 'Z':
      // "Z 100 400 100 96" leaves columns_level alone, as 400 is above kLevelMax, and still sets
      // the other two levels and an icon size of 96.
      set_if(tab.gallery_level, unsigned_in<std::uint16_t>(word(0), kLevelMin, kLevelMax));
      set_if(tab.columns_level, unsigned_in<std::uint16_t>(word(1), kLevelMin, kLevelMax));
      set_if(tab.list_level, unsigned_in<std::uint16_t>(word(2), kLevelMin, kLevelMax));
      if (const auto size = unsigned_in<std::uint16_t>(word(3), kIconSizeMin, kIconSizeMax)) tab.icon_size = size;
      break;
    case 'P': set_if(tab.group_by, parse_group_by_token(base::trim(rest))); break;
    case 'A': set_if(tab.gallery_layout, parse_gallery_layout_token(base::trim(rest))); break;
    case 'M':
      if (const std::string_view shell = base::trim(rest); !shell.empty()) {
        // Each "M " with a shell id starts a new terminal with an empty working folder, so a "W "
        // before it is lost.
        tab.terminal = TerminalSnapshot{.shell_id = std::string(shell), .working_folder = {}};
      }
      break;
    case 'W':
      if (tab.terminal) tab.terminal->working_folder = unescape_field(rest);
      break;
    // Assigned outright, unlike the fields set through set_if: a bad "B " line clears a follow set
    // by an earlier one.
    case 'B': tab.follow = parse_follow(rest); break;
    case 'H': tab.history_index = parse_config_unsigned<std::uint64_t>(word(0)).value_or(0); break;
    case 'Y': tab.history.push_back(location()); break;
    case 'C': pending_folder = location(); break;
    case 'V':
      if (pending_folder) tab.remembered.push_back({.folder = std::move(*pending_folder), .item = location()});
      // The optional still holds a moved-from string here; without the reset a second "V " would
      // store an item under it.
      pending_folder.reset();
      break;
    default: break;
  }
}

// The first line without such a tag ends the tab, "T ", "S " and "L " among them. A tag missing
// from the table would therefore end the tab before its case is reached.
bool is_tab_detail(std::string_view line) {
  return std::ranges::any_of(kTabDetailTags, [&](std::string_view tag) { return line.starts_with(tag); });
}

// One tab: its "T " line (already taken) and the detail lines after it.
std::optional<TabSnapshot> read_tab(std::string_view line, LineSource& lines, const SnapshotCodec& codec) {
  if (!line.starts_with("T ")) return std::nullopt;
  auto tab = parse_tab_line(line.substr(2), codec);
  if (!tab) return std::nullopt;
  std::optional<std::string> pending_folder;
  // Peeks before taking, so that the line after the tab stays in the source for the next tab or
  // node.
  while (const auto next = lines.peek()) {
    if (!is_tab_detail(*next)) break;
    apply_tab_detail(*tab, *lines.take(), pending_folder, codec);
  }
  // The current entry has to be the location; otherwise the whole history, also one without any "Y
  // " line, is replaced by the location alone. The range test comes first so that the lookup stays
  // in bounds.
  if (tab->history_index >= tab->history.size() || tab->history[tab->history_index] != tab->location) {
    tab->history = {tab->location};
    tab->history_index = 0;
  }
  return tab;
}

std::optional<SnapshotNode> read_leaf(std::string_view rest, LineSource& lines, const SnapshotCodec& codec) {
  const std::vector<std::string_view> words = line_words(rest);
  if (words.size() < 2) return std::nullopt;
  const auto active = parse_config_unsigned<std::uint64_t>(words[0]);
  const auto count = parse_config_unsigned<std::uint64_t>(words[1]);
  if (!active || !count) return std::nullopt;
  SnapshotLeaf leaf;
  for (std::size_t i = 2; i < words.size(); ++i) {
    if (words[i].starts_with("w=")) leaf.columns = parse_columns_word(words[i].substr(2));
  }
  // A file cut short before the count loses only the tabs it would have
  // held.
  for (std::uint64_t i = 0; i < *count; ++i) {
    // A count larger than the lines left cannot keep the loop going: once the source is empty, the
    // group stops with what it has or fails.
    const auto line = lines.take();
    if (!line && lines.cut_short()) break;
    if (!line) return std::nullopt;
    if (auto tab = read_tab(*line, lines, codec)) leaf.tabs.push_back(std::move(*tab));
  }
  if (leaf.tabs.empty()) return std::nullopt;
  // Has to come after the empty check, as size() - 1 would wrap with no tabs. "L 5 2" with two
  // tabs read gives active 1.
  leaf.active = std::min<std::uint64_t>(*active, leaf.tabs.size() - 1);
  return SnapshotNode{std::move(leaf)};
}

std::optional<SnapshotNode> read_node(LineSource& lines, const SnapshotCodec& codec, std::size_t depth);

// `depth` counts the splits around this one.
std::optional<SnapshotNode> read_split(std::string_view rest, LineSource& lines, const SnapshotCodec& codec,
                                       std::size_t depth) {
  const auto [direction_word, ratio_word] = split_once(rest, ' ');
  const auto ratio = ratio_word ? parse_config_float(*ratio_word) : std::nullopt;
  // NaN is refused here because clamp cannot bring it into range; an infinite ratio passes and
  // ends up at one of the bounds.
  if ((direction_word != "H" && direction_word != "V") || !ratio || std::isnan(*ratio)) return std::nullopt;
  // The outermost split has depth 0, so 256 nested splits are accepted and one more inside them is
  // refused. This also bounds the recursion.
  if (depth >= kSnapshotDepthLimit) return std::nullopt;
  auto first = read_node(lines, codec, depth + 1);
  if (!first) return std::nullopt;
  auto second = read_node(lines, codec, depth + 1);
  // A file cut short inside the second child: the split stands for what was
  // read, its first child.
  if (!second && lines.cut_short()) return first;
  if (!second) return std::nullopt;
  return SnapshotNode{SnapshotSplit(std::move(*first), std::move(*second), std::clamp(*ratio, kRatioMin, kRatioMax),
                                    direction_word == "H" ? SplitDirection::Horizontal : SplitDirection::Vertical)};
}

std::optional<SnapshotNode> read_node(LineSource& lines, const SnapshotCodec& codec, std::size_t depth) {
  const auto line = lines.take();
  if (!line) return std::nullopt;
  if (line->starts_with("S ")) return read_split(line->substr(2), lines, codec, depth);
  if (line->starts_with("L ")) return read_leaf(line->substr(2), lines, codec);
  return std::nullopt;
}

}  // namespace

void write_snapshot_node(std::string& out, const SnapshotNode& node, const SnapshotCodec& codec) {
  if (const auto* leaf = std::get_if<SnapshotLeaf>(&node.content)) {
    write_leaf(out, *leaf, codec);
    return;
  }
  const auto& split = std::get<SnapshotSplit>(node.content);
  append_format(out, "S {} {}\n", split.direction == SplitDirection::Vertical ? "V" : "H", format_config_float(split.ratio));
  // First before second: read_split takes them in this order, and group numbers count in it. Both
  // pointers must be set, which they are not in a default-constructed or moved-from split.
  write_snapshot_node(out, *split.first, codec);
  write_snapshot_node(out, *split.second, codec);
}

void write_window_snapshot(std::string& out, const WindowSnapshot& snapshot, const SnapshotCodec& codec) {
  append_format(out, "focused {}\n", snapshot.focused);
  write_snapshot_node(out, snapshot.root, codec);
}

std::optional<SnapshotNode> read_snapshot_node(LineSource& lines, const SnapshotCodec& codec) {
  return read_node(lines, codec, 0);
}

std::optional<WindowSnapshot> read_window_snapshot(LineSource& lines, const SnapshotCodec& codec) {
  std::uint64_t focused = 0;
  // Peeked, so that without a "focused " line the tree's first line is still there for read_node.
  // The number is not checked against the groups in the tree.
  if (const auto line = lines.peek(); line && line->starts_with("focused ")) {
    focused = parse_config_unsigned<std::uint64_t>(base::trim(line->substr(8))).value_or(0);
    lines.take();
  }
  auto root = read_snapshot_node(lines, codec);
  if (!root) return std::nullopt;
  return WindowSnapshot{.root = std::move(*root), .focused = focused};
}

}  // namespace quorin::store
