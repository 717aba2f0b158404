/*
 * Converts the open windows to the text of session.ini and back, and decides whether a save may
 * write. Each window becomes a block: a window line, envelope lines for layout, sidebar and
 * columns, then the pane tree. Reading cuts the text into trimmed lines, splits them into blocks
 * at the window lines, reads the envelope up to the first tree line and hands the rest to
 * read_window_snapshot. Two atomic flags carry the state between calls: whether writes are allowed
 * and whether a failed one is still owed.
 */
#include "store/session/session_file.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/exit_log.h"
#include "base/text.h"
#include "store/app_data.h"
#include "store/config/append_format.h"
#include "store/config/config_values.h"
#include "store/config/key_value_line.h"
#include "store/config/line_source.h"
#include "store/config/line_words.h"
#include "store/session/snapshot_lines.h"
#include "store/session/snapshot_text.h"

namespace quorin::store {
namespace {

constexpr std::string_view kSessionHeader =
    "# quorin 会话快照（自动生成）：每个窗口的几何 + 分栏树 + 每标签 目录/视图/排序。\n"
    "# 退出时写入，下次启动恢复成完全一样的工作区。可手编辑，坏行将被忽略。\n";
// Written for the file's sake: the reader tells the two forms apart by their window lines, not by
// this number.
constexpr int kSessionSchema = 2;
constexpr std::uint8_t kLastSidebarSlot = 6;
constexpr int kPaneWeightDecimals = 3;
// A weight that rounds to nothing would be refused on reading and lose its
// panel: the smallest weight written is the smallest the three decimals show.
constexpr float kSmallestWrittenWeight = 0.001F;

std::atomic<bool> g_session_dirty{false};
std::atomic<bool> g_session_writes_allowed{true};

// ---- Writing ----

void write_window_line(std::string& out, const WindowGeometry& g) {
  // A bare word has fewer than the four fields parse_window_line asks for, so it reads back as the
  // default geometry.
  if (g.kind == GeometryKind::None) {
    out += "window\n";
    return;
  }
  if (g.kind == GeometryKind::PositionAndSize) {
    append_format(out, "window {} {} {} {} {}\n", g.x, g.y, g.width, g.height, flag_word(g.maximised));
  } else {
    // The dashes hold the places of x and y, so the size stays in the third and fourth fields.
    append_format(out, "window - - {} {} {}\n", g.width, g.height, flag_word(g.maximised));
  }
}

std::string width_text(const std::optional<float>& width) {
  return width ? format_config_float(*width) : std::string("-");
}

void write_sidebar(std::string& out, const SidebarRecord& sidebar) {
  std::string order = "-";
  if (sidebar.section_order) order = fmt::format("{}", fmt::join(*sidebar.section_order, ","));
  append_format(out, "sidebar {} {} {} {} {}\n", flag_word(sidebar.open), width_text(sidebar.width), sidebar.collapsed_mask,
         order, width_text(sidebar.wide_width));
  for (const SidebarPanelRecord& panel : sidebar.panels) {
    // A weight of 0.0002 is raised to 0.001 here; rounded to three decimals it would read "0.000",
    // which positive_number refuses.
    const std::string weight = format_config_fixed(std::max(panel.weight, kSmallestWrittenWeight), kPaneWeightDecimals);
    append_format(out, "sidebar-pane {} {} {} {}\n", panel.section_count, panel.slot, weight, flag_word(panel.collapsed));
  }
}

void write_window_block(std::string& out, const SessionWindow& window, const SnapshotCodec& codec) {
  write_window_line(out, window.geometry);
  if (window.layout_index) append_format(out, "active-layout {}\n", *window.layout_index);
  if (window.sidebar) write_sidebar(out, *window.sidebar);
  if (window.columns) {
    append_format(out, "columns normal {}\n", column_set_text(window.columns->folders));
    append_format(out, "columns this-pc {}\n", column_set_text(window.columns->this_pc));
  }
  // The tree has to come last: read_window_block stops looking for envelope lines at the first
  // line that ends_envelope accepts.
  write_window_snapshot(out, window.snapshot, codec);
}

// ---- Reading ----

bool is_window_line(std::string_view line) { return line == "window" || line.starts_with("window "); }

// The blank after each word matters: it keeps "focused-window " from counting as the tree's
// "focused " line.
bool ends_envelope(std::string_view line) {
  return line.starts_with("focused ") || line.starts_with("S ") || line.starts_with("L ");
}

// Used for widths and weights. The finite check is needed besides the sign check, because NaN
// compares false with zero and infinity is greater than it.
std::optional<float> positive_number(std::string_view word) {
  const auto value = parse_config_float(word);
  if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
  return value;
}

// Takes slots 0 to 6, each at most once: "2,0,5" gives three slots, while "2,2" and "0,7" give
// none. A list need not name all the slots.
std::optional<std::vector<std::uint8_t>> parse_section_order(std::string_view text) {
  std::vector<std::uint8_t> order;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // At the last slot `comma` is npos, so the length is larger than what remains and substr stops
    // at the end of the text.
    const auto slot = parse_config_unsigned<std::uint8_t>(base::trim(text.substr(start, comma - start)));
    if (!slot || *slot > kLastSidebarSlot || std::ranges::find(order, *slot) != order.end()) return std::nullopt;
    order.push_back(*slot);
    if (comma == std::string_view::npos) return order;
    start = comma + 1;
  }
}

// The "sidebar " line without its panels; none when a required field is
// missing or bad.
std::optional<SidebarRecord> parse_sidebar_line(std::string_view rest) {
  // The fields are open, width, collapsed mask, section order and wide width. The last two may be
  // missing, and a bad one is left absent without losing the record.
  const std::vector<std::string_view> f = line_words(rest);
  if (f.size() < 3) return std::nullopt;
  SidebarRecord record;
  record.open = f[0] == "1";
  // A dash means no width was stored and is accepted; any other word that is not a positive number
  // refuses the whole line.
  if (f[1] != "-") {
    record.width = positive_number(f[1]);
    if (!record.width) return std::nullopt;
  }
  const auto mask = parse_config_unsigned<std::uint8_t>(f[2]);
  if (!mask) return std::nullopt;
  record.collapsed_mask = *mask;
  if (f.size() > 3 && f[3] != "-") record.section_order = parse_section_order(f[3]);
  if (f.size() > 4) record.wide_width = positive_number(f[4]);
  return record;
}

std::optional<SidebarPanelRecord> parse_sidebar_pane_line(std::string_view rest) {
  const std::vector<std::string_view> f = line_words(rest);
  if (f.size() < 3) return std::nullopt;
  const auto count = parse_config_unsigned<std::uint64_t>(f[0]);
  const auto slot = parse_config_unsigned<std::uint8_t>(f[1]);
  const auto weight = positive_number(f[2]);
  // A panel must hold at least one section and have a usable weight; otherwise only this panel is
  // left out, not the sidebar.
  if (!count || *count == 0 || !slot || !weight) return std::nullopt;
  return SidebarPanelRecord{
      .section_count = *count, .weight = *weight, .slot = *slot, .collapsed = f.size() > 3 && f[3] == "1"};
}

void apply_columns_line(std::optional<WindowColumnSets>& columns, std::string_view rest) {
  rest = base::trim(rest);
  const std::size_t blank = rest.find_first_of(" \t\n\v\f\r");
  if (blank == std::string_view::npos) return;
  const std::string_view name = rest.substr(0, blank);
  const std::string_view set_text = base::trim(rest.substr(blank + 1));
  if (name != "normal" && name != "this-pc") return;
  // Created with the defaults for both sets, so a block with just one of the two lines keeps the
  // default for the other. An unknown name has returned by now and creates nothing.
  if (!columns) columns.emplace();
  if (name == "normal") {
    columns->folders = parse_column_set(set_text, false);
  } else {
    columns->this_pc = parse_column_set(set_text, true);
  }
}

// The range is checked on the wider value before the cast, which would otherwise turn an oversized
// coordinate into a different position.
std::optional<std::int32_t> parse_coordinate(std::string_view word) {
  const auto value = parse_config_signed(word);
  using Limits = std::numeric_limits<std::int32_t>;
  if (!value || *value < Limits::min() || *value > Limits::max()) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// A position counts only when both coordinates are given: "window 40 - 800 600 1" becomes size
// only, 800 by 600, maximised, with x and y zero. A bad number or a zero size gives up the whole
// geometry, and the window itself stays.
WindowGeometry parse_window_line(std::string_view line) {
  const std::vector<std::string_view> f = line_words(line.substr(std::string_view("window").size()));
  if (f.size() < 4) return {};
  const bool has_x = f[0] != "-";
  const bool has_y = f[1] != "-";
  const auto x = has_x ? parse_coordinate(f[0]) : std::optional<std::int32_t>(0);
  const auto y = has_y ? parse_coordinate(f[1]) : std::optional<std::int32_t>(0);
  const auto width = parse_config_unsigned<std::uint32_t>(f[2]);
  const auto height = parse_config_unsigned<std::uint32_t>(f[3]);
  if (!x || !y || !width || !height || *width == 0 || *height == 0) return {};
  const bool positioned = has_x && has_y;
  return WindowGeometry{.kind = positioned ? GeometryKind::PositionAndSize : GeometryKind::SizeOnly,
                        .x = positioned ? *x : 0,
                        .y = positioned ? *y : 0,
                        .width = *width,
                        .height = *height,
                        .maximised = f.size() > 4 && f[4] == "1"};
}

// One block: the window line and the lines up to the next window line. None
// when its pane tree is malformed.
std::optional<SessionWindow> read_window_block(std::span<const std::string_view> block, bool ends_file,
                                               const SnapshotCodec& codec) {
  SessionWindow window;
  std::vector<SidebarPanelRecord> panels;
  // Entry 0 is the window line, read at the end by parse_window_line.
  std::size_t i = 1;
  for (; i < block.size() && !ends_envelope(block[i]); ++i) {
    const std::string_view line = block[i];
    if (line.starts_with("active-layout ")) {
      window.layout_index = parse_config_unsigned<std::uint64_t>(base::trim(line.substr(14)));
    } else if (line.starts_with("sidebar ")) {
      window.sidebar = parse_sidebar_line(line.substr(8));
    } else if (line.starts_with("sidebar-pane ")) {
      if (auto panel = parse_sidebar_pane_line(line.substr(13))) panels.push_back(*panel);
    } else if (line.starts_with("columns ")) {
      apply_columns_line(window.columns, line.substr(8));
    }
  }
  // Panels are gathered apart and attached after the loop, so they may stand before the sidebar
  // line and a repeated sidebar line does not lose them. Without a readable sidebar line they are
  // dropped.
  if (window.sidebar) window.sidebar->panels = std::move(panels);
  LineSource lines(block.subspan(i), ends_file);
  auto snapshot = read_window_snapshot(lines, codec);
  if (!snapshot) return std::nullopt;
  window.snapshot = std::move(*snapshot);
  window.geometry = parse_window_line(block.front());
  return window;
}

// The lines must contain a window line: the first loop has no other bound. Lines before it other
// than "focused-window " are passed over.
Session parse_current_form(std::span<const std::string_view> lines, const SnapshotCodec& codec) {
  std::size_t i = 0;
  std::uint64_t focused_block = 0;
  for (; !is_window_line(lines[i]); ++i) {
    if (lines[i].starts_with("focused-window ")) {
      focused_block = parse_config_unsigned<std::uint64_t>(base::trim(lines[i].substr(15))).value_or(0);
    }
  }
  Session session;
  for (std::uint64_t block_number = 0; i < lines.size(); ++block_number) {
    std::size_t end = i + 1;
    while (end < lines.size() && !is_window_line(lines[end])) ++end;
    if (auto window = read_window_block(lines.subspan(i, end - i), end == lines.size(), codec)) {
      // `focused_block` counts blocks in the file, `session.focused` the windows kept. With blocks
      // 0, 1 and 2, block 1 malformed and 2 focused, one window is already kept when block 2
      // arrives, so the focus becomes 1. If the focused block itself is dropped, the focus stays
      // at 0.
      if (block_number == focused_block) session.focused = session.windows.size();
      session.windows.push_back(std::move(*window));
    }
    i = end;
  }
  return session;
}

// A file without window lines: one window, no envelope.
Session parse_older_form(std::span<const std::string_view> lines, const SnapshotCodec& codec) {
  // The tree reader should start at the tree. Comments and blank lines are already gone, so a
  // schema line at the top of the file is the first entry.
  if (!lines.empty() && lines.front().starts_with("schema ")) lines = lines.subspan(1);
  LineSource source(lines, true);
  auto snapshot = read_window_snapshot(source, codec);
  if (!snapshot) return {};
  Session session;
  session.windows.emplace_back().snapshot = std::move(*snapshot);
  return session;
}

}  // namespace

std::string format_session(const Session& session, const SnapshotCodec& codec) {
  std::string out(kSessionHeader);
  append_format(out, "schema {}\n", kSessionSchema);
  const std::size_t count = session.windows.size();
  // A position past the end is taken as the last window. Zero is not written, since the reader
  // starts from zero when the line is absent.
  const std::size_t focused = count == 0 ? 0 : std::min(session.focused, count - 1);
  if (focused != 0) append_format(out, "focused-window {}\n", focused);
  for (const SessionWindow& window : session.windows) write_window_block(out, window, codec);
  return out;
}

// Text without any line feed comes out empty: rfind returns npos, and adding one wraps to zero.
// The result is then a session without an envelope, read as the older form.
Session parse_session(std::string_view text, const SnapshotCodec& codec) {
  // Every line is written with its line feed: a last line without one was
  // cut short, and a path cut short would open a tab somewhere else.
  text = text.substr(0, text.rfind('\n') + 1);
  // A window line that is not text keeps only its word: the window comes
  // back at the default place and size, and the blocks still count right
  // for the focused one.
  const std::vector<std::string_view> lines = snapshot_file_lines(text, "window");
  if (std::ranges::any_of(lines, is_window_line)) return parse_current_form(lines, codec);
  return parse_older_form(lines, codec);
}

std::optional<Session> read_session(const SnapshotCodec& codec) {
  const auto text = read_app_file_for_line_reader(kSessionFileName);
  if (!text) return std::nullopt;
  return parse_session(*text, codec);
}

std::expected<void, std::string> save_session(const Session& session, const SnapshotCodec& codec) {
  // Reports success although nothing is written, and leaves the dirty flag as it was.
  if (!g_session_writes_allowed.load()) return {};
  auto written = write_app_file(kSessionFileName, format_session(session, codec));
  g_session_dirty.store(!written);
  if (!written) {
    base::exit_log(fmt::format("write_session: writing {} failed: {}", kSessionFileName, written.error()));
  }
  return written;
}

bool session_dirty() { return g_session_dirty.load(); }

void set_session_writes_allowed(bool allowed) { g_session_writes_allowed.store(allowed); }

}  // namespace quorin::store
