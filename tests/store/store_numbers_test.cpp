#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "store/config/config_values.h"
#include "store/folder_views/folder_views_ini.h"
#include "store/recents/recent_folder_lines.h"
#include "store/session/session_file.h"
#include "store/snapshot_fixtures.h"

namespace quorin::store {
namespace {

// Every number a store writes in the shortest form reads back as the same
// value: a width below one pixel written as 0 would be refused by the reader
// and take its whole record with it.
struct NumberCase {
  float value;
  bool negative = false;
};
constexpr std::array<NumberCase, 9> kNumbers = {{
    {0.3f},
    {0.49f},
    {1e-7f},
    {0.5f},
    {240.25f},
    {123456.789f},
    {3.0e38f},
    {-0.3f, true},
    {-1e6f, true},
}};

// A store writer and reader pair for one number field: writes the value in
// a record and gives what the reader makes of it (none when the record or
// the field was dropped).
struct Field {
  std::string_view name;
  bool takes_negative;
  std::function<std::optional<float>(float)> round_trip;
};

std::optional<float> through_session(float value, const std::function<void(SessionWindow&, float)>& set,
                                     const std::function<std::optional<float>(const SessionWindow&)>& get) {
  SessionWindow window;
  window.snapshot.root = leaf_of({tab_at("/a")});
  set(window, value);
  const Session read = parse_session(format_session(Session{.windows = {window}}, kPlainCodec), kPlainCodec);
  if (read.windows.size() != 1) return std::nullopt;
  return get(read.windows[0]);
}

TabSnapshot& tab_of(SessionWindow& window) { return std::get<SnapshotLeaf>(window.snapshot.root.content).tabs[0]; }
const TabSnapshot& tab_of(const SessionWindow& window) {
  return std::get<SnapshotLeaf>(window.snapshot.root.content).tabs[0];
}

std::optional<float> column_width(float value, std::size_t index) {
  return through_session(
      value,
      [index](SessionWindow& w, float v) {
        SnapshotColumns columns{.fitted_width = 800, .name_width = 200};
        (index == 0 ? columns.name_width : columns.widths[index - 1]) = v;
        std::get<SnapshotLeaf>(w.snapshot.root.content).columns = columns;
      },
      [index](const SessionWindow& w) -> std::optional<float> {
        const auto& columns = std::get<SnapshotLeaf>(w.snapshot.root.content).columns;
        if (!columns) return std::nullopt;
        return index == 0 ? columns->name_width : columns->widths[index - 1];
      });
}

std::optional<float> tab_size(float value, float TabSnapshot::* field) {
  return through_session(
      value,
      [field](SessionWindow& w, float v) {
        tab_of(w).view = kViewGallery;  // the gallery's sizes are written for it alone
        tab_of(w).*field = v;
      },
      [field](const SessionWindow& w) -> std::optional<float> { return tab_of(w).*field; });
}

std::optional<float> sidebar_width(float value, std::optional<float> SidebarRecord::* field) {
  return through_session(
      value, [field](SessionWindow& w, float v) { (w.sidebar.emplace().*field) = v; },
      [field](const SessionWindow& w) -> std::optional<float> {
        return w.sidebar ? (*w.sidebar).*field : std::nullopt;
      });
}

std::optional<float> sidebar_weight(float value) {
  return through_session(
      value,
      [](SessionWindow& w, float v) {
        w.sidebar.emplace().panels = {{.section_count = 1, .weight = v, .slot = 0, .collapsed = false}};
      },
      [](const SessionWindow& w) -> std::optional<float> {
        if (!w.sidebar || w.sidebar->panels.size() != 1) return std::nullopt;
        return w.sidebar->panels[0].weight;
      });
}

std::optional<float> folder_view_size(float value, float FolderView::* field) {
  constexpr std::array<std::uint16_t, 4> kIconLevels = {16, 32, 72, 152};
  FolderViewMap views;
  views["/a"].view = default_folder_view();
  views["/a"].view.*field = value;
  const FolderViewMap read = parse_folder_views(format_folder_views(views, kIconLevels), kIconLevels);
  const auto found = read.find("/a");
  if (found == read.end()) return std::nullopt;
  return found->second.view.*field;
}

// The score as a recent line writes it and as loading the line reads it.
struct ScoreThroughLine {
  std::string written;
  std::optional<double> read;
};
ScoreThroughLine recent_score(double value) {
  const std::string section = recent_folder_section({RecentFolder{.path = "/a", .score = value, .last_visit = 1}});
  const std::size_t at = section.find("recent = ");
  if (at == std::string::npos) return {};
  const std::string_view line = std::string_view(section).substr(at + 9, section.size() - at - 10);
  ScoreThroughLine through{.written = std::string(line.substr(0, line.find(' '))), .read = std::nullopt};
  if (const auto folder = parse_recent_line(line)) {
    const auto ranked = recent_folders_from_lines({*folder});
    if (!ranked.empty()) through.read = ranked[0].score;
  }
  return through;
}

// The pane weight as the "sidebar-pane " line writes it.
std::string written_weight(float value) {
  SessionWindow window;
  window.snapshot.root = leaf_of({tab_at("/a")});
  window.sidebar.emplace().panels = {{.section_count = 1, .weight = value, .slot = 0, .collapsed = false}};
  const std::string text = format_session(Session{.windows = {window}}, kPlainCodec);
  const std::size_t at = text.find("sidebar-pane 1 0 ");
  if (at == std::string::npos) return {};
  const std::size_t start = at + std::string_view("sidebar-pane 1 0 ").size();
  return text.substr(start, text.find(' ', start) - start);
}

TEST(StoreNumbers, EveryWrittenNumberReadsBackAsTheSameValue) {
  const std::array<Field, 12> fields = {{
      {"sidebar width", false, [](float v) { return sidebar_width(v, &SidebarRecord::width); }},
      {"sidebar wide width", false, [](float v) { return sidebar_width(v, &SidebarRecord::wide_width); }},
      {"name column", false, [](float v) { return column_width(v, 0); }},
      {"first column", false, [](float v) { return column_width(v, 1); }},
      {"last column", false, [](float v) { return column_width(v, kColumnKindCount); }},
      {"gallery panel", true, [](float v) { return tab_size(v, &TabSnapshot::gallery_panel_width); }},
      {"strip size", true, [](float v) { return tab_size(v, &TabSnapshot::strip_size); }},
      {"docked panel", true, [](float v) { return tab_size(v, &TabSnapshot::docked_panel_size); }},
      {"info height", true, [](float v) { return tab_size(v, &TabSnapshot::info_height); }},
      {"folder strip size", false, [](float v) { return folder_view_size(v, &FolderView::gallery_strip_size); }},
      {"folder preview size", false, [](float v) { return folder_view_size(v, &FolderView::preview_size); }},
      {"folder info height", false, [](float v) { return folder_view_size(v, &FolderView::info_strip_height); }},
  }};
  for (const Field& field : fields) {
    for (const NumberCase& number : kNumbers) {
      if (number.negative && !field.takes_negative) continue;
      EXPECT_EQ(field.round_trip(number.value), number.value) << field.name << " " << number.value;
    }
  }
}

// Recent-folder scores have four decimals and sidebar pane weights three,
// and what is written reads back to the written value; a weight too small
// for three decimals is written as the smallest they show rather than as a
// zero the reader would refuse.
TEST(StoreNumbers, ScoresAndPaneWeightsAreWrittenWithFixedDecimals) {
  struct ScoreCase {
    double value;
    std::string_view written;
  };
  for (const ScoreCase& c : {ScoreCase{3.5, "3.5000"}, ScoreCase{1.0, "1.0000"}, ScoreCase{2.00004, "2.0000"},
                             ScoreCase{1.23456, "1.2346"}, ScoreCase{123456.5, "123456.5000"}}) {
    const ScoreThroughLine through = recent_score(c.value);
    EXPECT_EQ(through.written, c.written) << c.value;
    EXPECT_EQ(through.read, parse_config_double(c.written)) << c.value;
  }
  struct WeightCase {
    float value;
    std::string_view written;
  };
  for (const WeightCase& c : {WeightCase{1.0F / 7.0F, "0.143"}, WeightCase{1.0F / 3.0F, "0.333"},
                              WeightCase{0.5F, "0.500"}, WeightCase{2.0F, "2.000"}, WeightCase{1e-7F, "0.001"}}) {
    EXPECT_EQ(written_weight(c.value), c.written) << c.value;
    EXPECT_EQ(sidebar_weight(c.value), parse_config_float(c.written)) << c.value;
  }
}

TEST(StoreNumbers, TheSharedFormatIsShortestPlainDecimalAndNeverUnreadable) {
  EXPECT_EQ(format_config_float(240.0f), "240");
  EXPECT_EQ(format_config_float(0.3f), "0.3");
  // Values without a number stand for "not set": written as 0, or as the
  // largest finite value of their sign, which every reader takes.
  EXPECT_EQ(format_config_float(std::nanf("")), "0");
  EXPECT_EQ(parse_config_float(format_config_float(INFINITY)), std::numeric_limits<float>::max());
  EXPECT_EQ(format_config_fixed(std::nan(""), 3), "0.000");
  EXPECT_EQ(parse_config_double(format_config_fixed(INFINITY, 4)), std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace quorin::store
