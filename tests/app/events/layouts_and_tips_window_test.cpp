// GoogleTest and the program's headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include "app/events/sidebar_map.h"
#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "store/config/config_ini.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/session/session_file.h"
#include "store/settings/column_kind.h"
#include "store/settings/settings_reset.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/kit/overlay/tooltip_content.h"
#include "ui/overlays/toplayer/top_layer_paint.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/pane_view/item_name_rect.h"
#include "ui/window/frame/refit_pane_columns.h"
#include "ui/window/palette_services/window_relayout.h"
#include "ui/window/hover/update_hover.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/tooltips/update_tooltips.h"
#include "ui/window/state/ui_state.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "support/env_guard.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::await_title;
using quorin::testing::on_window;
using quorin::testing::SidebarMap;
using quorin::testing::TempDir;
using quorin::testing::xdotool;
using ui::SidebarSectionKind;

void click(const std::string& window, std::optional<std::pair<int, int>> at) {
  ASSERT_TRUE(at);
  quorin::testing::click_at(window, at->first, at->second);
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
}

std::string config_showing(const std::vector<SidebarSectionKind>& shown) {
  return "quickbar_layout = off\n" + quorin::testing::sidebar_hidden_line(shown);
}

std::size_t pane_count(const store::SnapshotNode& node) {
  if (const auto* split = std::get_if<store::SnapshotSplit>(&node.content)) {
    return pane_count(*split->first) + pane_count(*split->second);
  }
  return 1;
}

// The locations the first window's session shows in its active tabs.
std::vector<std::string> active_locations(const store::SnapshotNode& node) {
  if (const auto* split = std::get_if<store::SnapshotSplit>(&node.content)) {
    std::vector<std::string> out = active_locations(*split->first);
    for (std::string& l : active_locations(*split->second)) out.push_back(std::move(l));
    return out;
  }
  const auto& leaf = std::get<store::SnapshotLeaf>(node.content);
  return {leaf.tabs.at(leaf.active).location};
}

// Layouts "+" → "New from Template…", eight steps right to the four-pane
// grid and Return: the window shows four panes and takes the new layout's
// name.
TEST(LayoutsAndTipsWindow, TheTemplateDialogMakesAFourPaneGrid) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "x");
  home.write("cfg/quorin/config.ini", config_showing({SidebarSectionKind::Layouts}));
  std::string title;
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& window) {
        const auto size = quorin::testing::window_size(window);
        ASSERT_TRUE(size);
        SidebarMap map(size->first, size->second, {SidebarSectionKind::Layouts});
        map.rows(0);
        const auto plus = map.find(ui::SidebarHit::SectionAction, map.layouts());
        map.open_plus_menu();
        const auto from_template = map.find(ui::SidebarHit::PopupItem, 2);
        xdotool({"windowfocus", "--sync", window});
        click(window, plus);
        click(window, from_template);
        for (int i = 0; i < 8; ++i) on_window(window, {"key", "--window", "%W", "Right"});
        on_window(window, {"key", "--window", "%W", "Return"});
        title = await_title(window, "Four panes · grid — quorin");
      });
  EXPECT_EQ(title, "Four panes · grid — quorin");
  ASSERT_TRUE(session && !session->windows.empty());
  EXPECT_EQ(pane_count(session->windows.front().snapshot.root), 4u);
}

// The Tags section's tab dragged from the sidebar onto the pane: the pane's
// tab shows the section, which leaves the sidebar (its panel is gone, so
// the Layouts section's header moves up to the top).
TEST(LayoutsAndTipsWindow, TheTagsSectionDraggedOntoAPaneLivesThere) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "x");
  home.write("cfg/quorin/config.ini", config_showing({SidebarSectionKind::Layouts, SidebarSectionKind::Tags}));
  home.write("cfg/quorin/tags.ini", "tag = 1 #ff0000 0 Hot\ntag = 2 #0000ff 1 Cold\n");
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& window) {
        const auto size = quorin::testing::window_size(window);
        ASSERT_TRUE(size);
        SidebarMap map(size->first, size->second, {SidebarSectionKind::Layouts, SidebarSectionKind::Tags});
        const auto tab = map.find(ui::SidebarHit::SectionTab, map.section(SidebarSectionKind::Tags));
        ASSERT_TRUE(tab);
        const std::string x1 = std::to_string(size->first * 2 / 3), y1 = std::to_string(size->second / 2);
        on_window(window, {"mousemove", "--window", "%W", std::to_string(tab->first), std::to_string(tab->second),
                           "mousedown", "1", "mousemove", "--window", "%W", std::to_string(tab->first + 40),
                           std::to_string(tab->second + 10), "sleep", "0.2", "mousemove", "--window", "%W", x1, y1,
                           "sleep", "0.3", "mouseup", "1"});
      });
  ASSERT_TRUE(session && !session->windows.empty());
  const std::vector<std::string> shown = active_locations(session->windows.front().snapshot.root);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(fs::parse_sidebar_section_location(shown.front()), ui::sidebar_section_slot(SidebarSectionKind::Tags))
      << shown.front();
}

// The window's own hover, tooltip choice and tooltip placement, run on a
// copy of its state: the same folder, settings and size. It finds where
// the pointer has to rest for a tip and which box that tip then takes.
class TipReplica {
 public:
  // `config_home` holds the program's stores, of which the copy reads
  // config.ini's text `config` and the views remembered for folders.
  TipReplica(const std::string& config_home, const std::string& folder, const std::string& config, int width,
             int height)
      : width_(static_cast<float>(width)), height_(static_cast<float>(height)) {
    store::apply_config_file(store::parse_config(config));
    {
      quorin::testing::EnvGuard env;
      env.set("XDG_CONFIG_HOME", config_home);
      store::load_folder_views();
    }
    ui_ = ui::new_ui_state(
        ctx_, folder, [] {}, width_);
    area_ =
        ui::pane_area_at(ui_, ui::SurfaceSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)});
    // Each frame of the window fits the detail columns to its list before
    // anything is drawn or hit; a copy that skipped it would lay the columns
    // out for the whole window and find them further right.
    ui::refit_pane_columns(ui_, ui::layout_pane_area(ui_, width_, height_));
  }
  ~TipReplica() {
    store::reset_folder_views_for_tests();
    store::reset_all_settings_for_tests();
  }
  TipReplica(const TipReplica&) = delete;
  TipReplica& operator=(const TipReplica&) = delete;

  // Rests the pointer at (x, y) as the window does on a move.
  void move_to(float x, float y) {
    ui_.pointer_x = x;
    ui_.pointer_y = y;
    ui::update_hover(ui_, area_, 0, ui::TabContext{});
  }
  // The first point of the first pane, row by row, at which `found` holds
  // once the hover has run there.
  std::optional<std::pair<int, int>> find(const std::function<bool(const ui::UiState&)>& found) {
    const ui::Rect pane = ui::layout_pane_area(ui_, width_, height_).rects.at(0).rect;
    for (float y = pane.y; y < pane.y + pane.height; y += 3) {
      for (float x = pane.x; x < pane.x + pane.width; x += 6) {
        move_to(x, y);
        if (found(ui_)) return std::pair{static_cast<int>(x), static_cast<int>(y)};
      }
    }
    return std::nullopt;
  }
  // What the window's tooltip shows at (x, y), none when nothing.
  std::optional<ui::TooltipContent> content_at(int x, int y) {
    move_to(static_cast<float>(x), static_cast<float>(y));
    return ui::choose_tooltip(ui_, width_, height_);
  }
  // Where the item at `path` shows its name, in window pixels.
  std::optional<ui::Rect> name_rect(const std::string& path) {
    const ui::PaneRect r = ui::layout_pane_area(ui_, width_, height_).rects.at(0);
    const ui::Pane* pane = ui::find_pane_cached(ui_, r.pane_id);
    if (pane == nullptr) return std::nullopt;
    return ui::item_name_rect(ui::WindowPreviewLookup(ui_.preview), *pane, r.rect, path);
  }
  // The box it is drawn in once it has faded in.
  std::optional<ui::Rect> box_at(int x, int y) {
    const std::optional<ui::TooltipContent> content = content_at(x, y);
    if (!content) return std::nullopt;
    ui::Tooltip tip;
    ui::show_tooltip_lines(tip, *content, width_, fonts_);
    for (int i = 0; i < 40; ++i) ui::step_tooltip(tip, 0.05F);
    const std::optional<ui::TooltipPlacement> placed = ui::place_tooltip(tip, width_, height_);
    if (!placed) return std::nullopt;
    return placed->rect;
  }

 private:
  quorin::testing::EnglishTexts english_;
  float width_;
  float height_;
  text::FontContext fonts_ = std::move(*text::FontContext::create());
  ui::TabContext ctx_;
  ui::UiState ui_;
  ui::PaneArea area_{};
};

// One row of the window between x0 and x1 (x1 left out).
using RowReader = std::function<std::vector<unsigned long>(int y, int x0, int x1)>;

// What the window shows at the middle of `box` and a few pixels beyond
// both its sides.
struct BoxRow {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
  static constexpr int kBeyond = 8;
  explicit BoxRow(const ui::Rect& box)
      : y(static_cast<int>(box.y + box.height / 2)),
        x0(std::max(static_cast<int>(box.x) - kBeyond, 0)),
        x1(static_cast<int>(box.x + box.width) + kBeyond) {}
  std::vector<unsigned long> read(const RowReader& row) const { return row(y, x0, x1); }
  // The pixels of a row read so just inside the box's left and right sides.
  std::vector<unsigned long> sides(const std::vector<unsigned long>& read) const {
    const auto n = static_cast<std::ptrdiff_t>(read.size());
    if (n < 2 * (kBeyond + 6)) return read;
    std::vector<unsigned long> out(read.begin() + kBeyond + 1, read.begin() + kBeyond + 6);
    out.insert(out.end(), read.end() - kBeyond - 6, read.end() - kBeyond - 1);
    return out;
  }
};

// Whether the tooltip's box has drawn over the row as it was: something
// changed inside the box near each of its sides, nothing beyond them, so
// the box is as wide as the text it was given.
::testing::AssertionResult box_drawn(const std::vector<unsigned long>& before, const std::vector<unsigned long>& after) {
  if (before.size() != after.size() || before.empty()) return ::testing::AssertionFailure() << "rows not read";
  const auto changed = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      if (before[static_cast<std::size_t>(i)] != after[static_cast<std::size_t>(i)]) return true;
    }
    return false;
  };
  const int n = static_cast<int>(before.size());
  constexpr int k = BoxRow::kBeyond;
  if (!changed(k + 1, k + 6)) return ::testing::AssertionFailure() << "nothing drawn at the box's left side";
  if (!changed(n - k - 6, n - k - 1)) return ::testing::AssertionFailure() << "nothing drawn at the box's right side";
  if (changed(0, k - 3) || changed(n - k + 3, n)) {
    return ::testing::AssertionFailure() << "something drawn beyond the box";
  }
  return ::testing::AssertionSuccess();
}

// The program on a folder holding notes.txt, shown in the details view or
// the view `view` names (its mode and fields as the folder's remembered
// view writes them, "icons,ipx:96"), and a copy of its state on which the
// window's own hit test and tooltip placement say where to rest and the
// box each tip takes.
struct TipWindow {
  TempDir home;
  std::string folder;
  std::string notes;
  quorin::testing::RunningProgram running;
  std::string window;
  std::pair<int, int> size{0, 0};
  std::optional<TipReplica> replica;

  explicit TipWindow(const std::string& view = "") {
    home.write("files/notes.txt", "hello");
    folder = (home.path() / "files").string();
    std::string config = "language = en\n" + config_showing({SidebarSectionKind::Layouts});
    if (!view.empty()) {
      config += "view_ownership = 3\n";
      home.write("cfg/quorin/folder-views.ini", "v = 9 m:" + view + " " + folder + "\n");
    }
    home.write("cfg/quorin/config.ini", config);
    notes = folder + "/notes.txt";
    running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                             quorin::testing::program_home_env(home.path().string()));
    window = quorin::testing::window_of(running.pid);
    if (window.empty()) return;
    const auto measured = quorin::testing::window_size(window);
    if (!measured) return;
    size = *measured;
    replica.emplace((home.path() / "cfg").string(), folder, config, size.first, size.second);
  }
  ~TipWindow() {
    if (!window.empty()) quorin::testing::quit_with_control_q(running, window);
    quorin::testing::finish_program(running);
  }
  TipWindow(const TipWindow&) = delete;
  TipWindow& operator=(const TipWindow&) = delete;

  std::optional<ui::TooltipContent> tip_here(const ui::UiState& ui) const {
    return ui::choose_tooltip(ui, static_cast<float>(size.first), static_cast<float>(size.second));
  }
  std::optional<std::pair<int, int>> on_file() {
    return replica->find([&](const ui::UiState& ui) {
      const auto c = tip_here(ui);
      return c && c->lines.size() > 1 && c->lines[1] == notes;
    });
  }
  // A point of the list well below `near` where nothing has a tip.
  std::optional<std::pair<int, int>> away_from(std::pair<int, int> near) {
    return replica->find([&](const ui::UiState& ui) {
      return ui.pointer_y > near.second + 60 && ui.pointer_x > near.first && !tip_here(ui);
    });
  }
  // Moves away, then rests at `rest`: nothing in the tip's box before its
  // delay, the box drawn once the pointer has stayed. Each picture is
  // compared with the one taken once the pointer has left again and the
  // tip is gone, which the test waits for, so neither a window slow to
  // follow the pointer nor a tip left from where the pointer was at the
  // start is taken for the box.
  void expect_tip_after_rest(std::pair<int, int> away, std::pair<int, int> rest) {
    const std::optional<ui::Rect> box = replica->box_at(rest.first, rest.second);
    ASSERT_TRUE(box);
    const BoxRow at(*box);
    quorin::testing::WindowPicture picture(window);
    const RowReader row = [&](int y, int x0, int x1) { return picture.row(y, x0, x1); };
    const auto move_to = [&](std::pair<int, int> point) {
      xdotool({"mousemove", "--window", window, std::to_string(point.first), std::to_string(point.second)});
    };
    move_to(away);
    ASSERT_FALSE(picture.settled().empty());
    const std::vector<unsigned long> away_first = at.read(row);

    const auto moved = std::chrono::steady_clock::now();
    move_to(rest);
    std::this_thread::sleep_until(moved + std::chrono::milliseconds(100));
    const std::vector<unsigned long> early = at.read(row);
    const bool early_in_time = std::chrono::steady_clock::now() - moved < std::chrono::milliseconds(300);
    std::this_thread::sleep_until(moved + std::chrono::milliseconds(1200));
    std::vector<unsigned long> shown;
    const bool showed = quorin::testing::eventually(
        [&] {
          if (picture.settled().empty()) return false;
          shown = at.read(row);
          return at.sides(shown) != at.sides(away_first);
        },
        std::chrono::seconds(5));
    ASSERT_TRUE(showed) << "no tip while resting at " << rest.first << ", " << rest.second;

    move_to(away);
    std::vector<unsigned long> gone;
    const bool hid = quorin::testing::eventually(
        [&] {
          if (picture.settled().empty()) return false;
          gone = at.read(row);
          return at.sides(gone) != at.sides(shown);
        },
        std::chrono::seconds(5));
    ASSERT_TRUE(hid) << "the tip stayed after the pointer left";
    // Its fade out ends before the window comes to rest again.
    ASSERT_FALSE(picture.settled().empty());
    gone = at.read(row);

    // A loaded machine may read too late to say anything about "before".
    if (early_in_time) {
      EXPECT_EQ(at.sides(early), at.sides(gone)) << "the tip showed before its delay";
    }
    EXPECT_TRUE(box_drawn(gone, shown)) << "resting at " << rest.first << ", " << rest.second;
  }
};

// Resting on a file's name shows its details, only once the pointer has
// stayed.
TEST(LayoutsAndTipsWindow, RestingOnAFileShowsItsTip) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TipWindow w;
  ASSERT_TRUE(w.replica) << quorin::testing::finish_program(w.running).err;
  const auto on_file = w.on_file();
  ASSERT_TRUE(on_file) << "the window shows the file's name somewhere";
  const auto away = w.away_from(*on_file);
  ASSERT_TRUE(away) << "an empty part of the list";
  w.expect_tip_after_rest(*away, *on_file);
}

// Resting on the Size column's header names the column.
TEST(LayoutsAndTipsWindow, RestingOnAColumnHeaderShowsItsTip) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TipWindow w;
  ASSERT_TRUE(w.replica) << quorin::testing::finish_program(w.running).err;
  const auto on_size = w.replica->find([](const ui::UiState& ui) {
    return ui.hover.tip.kind == ui::tip_kind::kColumn &&
           ui.hover.tip.a == static_cast<std::uint8_t>(store::ColumnKind::Size);
  });
  ASSERT_TRUE(on_size) << "the details header shows a Size column";
  const auto header_tip = w.replica->content_at(on_size->first, on_size->second);
  ASSERT_TRUE(header_tip);
  EXPECT_EQ(header_tip->lines.front(), "Size");
  const auto on_file = w.on_file();
  ASSERT_TRUE(on_file);
  const auto away = w.away_from(*on_file);
  ASSERT_TRUE(away);
  w.expect_tip_after_rest(*away, *on_size);
}

// In the icons view, resting on a file's icon shows the file's details
// below its caption, as resting on its name does in the details view.
TEST(LayoutsAndTipsWindow, RestingOnAFilesIconShowsItsTip) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TipWindow w("icons,ipx:96");
  ASSERT_TRUE(w.replica) << quorin::testing::finish_program(w.running).err;
  const std::optional<ui::Rect> caption = w.replica->name_rect(w.notes);
  ASSERT_TRUE(caption) << "the window shows the file in the icons view";
  const auto on_icon = w.replica->find([&](const ui::UiState& ui) {
    const auto c = w.tip_here(ui);
    return ui.pointer_y < caption->y - 20 && c && c->lines.size() > 1 && c->lines[1] == w.notes;
  });
  ASSERT_TRUE(on_icon) << "the file's icon above its caption";
  const auto away = w.away_from(*on_icon);
  ASSERT_TRUE(away) << "an empty part of the view";
  w.expect_tip_after_rest(*away, *on_icon);
}

}  // namespace
}  // namespace quorin::app
