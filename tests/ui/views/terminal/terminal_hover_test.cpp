#include <string>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "gpu/draw_list.h"
#include "support/ui_window_fixture.h"
#include "term/terminal_handlers.h"
#include "text/pinned_fonts.h"
#include "ui/window/hover/cursor_icon.h"
#include "ui/window/hover/update_hover.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_frame_step.h"
#include "ui/window/frame/terminal_window_steps.h"
#include "ui/views/terminal/terminal_painter.h"
#include "ui/views/terminal/terminal_pointer.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/terminal/terminal_tab.h"

namespace quorin::ui {
namespace {

constexpr float kTerminalWidth = 900.0F;
constexpr float kTerminalHeight = 600.0F;

// A window whose only pane shows a terminal that has not started: its
// notice ("Click or press any key to start") sits in the middle.
class TerminalHoverTest : public quorin::testing::UiWindowTest {
 protected:
  TerminalHoverTest() {
    open_window(fs::welcome_location(), kTerminalWidth);
    Pane& pane = focused_pane(ui);
    pane.tabs.push_back(new_terminal_tab(ctx, ShellProfile{}, "/tmp"));
    pane.active = pane.tabs.size() - 1;
    prepare();
  }

  void prepare() { prepare_terminal_panes(ui, layout_panes(ui, area.content), fonts); }
  Rect pane_rect() const { return layout_panes(ui, area.content).rects.at(0).rect; }
  term::TerminalGridLayout grid() { return pane_terminal_layout(pane(), pane_rect()); }
  bool move_to(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    return update_hover(ui, area, 0, ui::TabContext{});
  }
  CursorIcon cursor() const { return cursor_icon_for(ui, area); }
  // Whether the painter fills the notice box (its wash has the box's size).
  bool notice_lit() {
    const auto box = terminal_restart_rect(pane(), pane_rect());
    if (!box) return false;
    gpu::FrameLayers layers(static_cast<std::uint32_t>(kTerminalWidth), static_cast<std::uint32_t>(kTerminalHeight));
    draw_terminal_tab(ui.hover.terminal_restart, ui.pointer.capture, layers, 0, pane(), pane_rect(), 0);
    for (const gpu::RectInstance& r : layers.layers[0].rects) {
      if (r.x == box->x && r.y == box->y && r.width == box->width && r.height == box->height) return true;
    }
    return false;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  PaneArea area{.content = Rect{0, 0, kTerminalWidth, kTerminalHeight},
                .window_width = static_cast<std::uint32_t>(kTerminalWidth),
                .window_height = static_cast<std::uint32_t>(kTerminalHeight)};
};

TEST_F(TerminalHoverTest, TheNoticeIsLitAndTakesAHandOnlyWhileThePointerIsOnIt) {
  const auto box = terminal_restart_rect(pane(), pane_rect());
  ASSERT_TRUE(box.has_value());
  EXPECT_FALSE(notice_lit());

  EXPECT_TRUE(move_to(box->x + box->width / 2, box->y + box->height / 2));
  EXPECT_EQ(ui.hover.terminal_restart, pane().id);
  EXPECT_EQ(cursor(), CursorIcon::Pointer);
  EXPECT_TRUE(notice_lit());
  EXPECT_FALSE(move_to(box->x + 1, box->y + 1));  // still on it: nothing to redraw

  // Beside the notice lies the blank grid: text to select.
  const term::TerminalGridLayout l = grid();
  EXPECT_TRUE(move_to(l.text_x + 2, l.text_y + 2));
  EXPECT_FALSE(ui.hover.terminal_restart.has_value());
  EXPECT_FALSE(notice_lit());
  EXPECT_EQ(cursor(), CursorIcon::Text);
}

TEST_F(TerminalHoverTest, TextCellsShowTheIBeamButTheHeaderAndTheScrollbarDoNot) {
  // Output with scrollback: the notice goes and the scrollbar shows.
  TerminalSession& s = *active_tab(pane()).terminal;
  std::string lines;
  for (int i = 0; i < 200; ++i) lines += "line " + std::to_string(i) + "\r\n";
  term::feed_terminal(s.grid, s.parser, lines, "host");
  prepare();
  EXPECT_FALSE(terminal_restart_rect(pane(), pane_rect()).has_value());
  const term::TerminalGridLayout l = grid();
  const term::ScrollbarRects bar = terminal_scrollbar_rect(pane(), pane_rect());
  ASSERT_TRUE(bar.present);

  struct Case {
    const char* name;
    float x, y;
    CursorIcon want;
  };
  const Case cases[] = {
      {"a cell", l.text_x + 3 * l.cell_width, l.text_y + 2 * l.cell_height, CursorIcon::Text},
      {"the last row's right edge", l.text_x + l.text_width - 1, l.text_y + l.text_height - 1, CursorIcon::Text},
      {"the header", l.text_x + 40, l.text_y - l.header_height / 2, CursorIcon::Default},
      {"the scrollbar", bar.thumb.x + bar.thumb.width / 2, bar.thumb.y + bar.thumb.height / 2, CursorIcon::Default},
  };
  for (const Case& c : cases) {
    move_to(c.x, c.y);
    EXPECT_FALSE(ui.hover.terminal_restart.has_value()) << c.name;
    EXPECT_EQ(cursor(), c.want) << c.name;
  }
  // A drag under way decides: a selection keeps the I-beam wherever the
  // pointer goes; a scrollbar drag shows none over the text.
  move_to(l.text_x + 3 * l.cell_width, l.text_y + 2 * l.cell_height);
  ui.pointer.capture = capture::TerminalSelection{.pane_id = pane().id};
  move_to(-50, -50);
  EXPECT_EQ(cursor(), CursorIcon::Text);
  ui.pointer.capture = capture::TerminalScrollbar{.pane_id = pane().id, .grab = 0};
  move_to(l.text_x + 3 * l.cell_width, l.text_y + 2 * l.cell_height);
  EXPECT_EQ(cursor(), CursorIcon::Default);
}

TEST_F(TerminalHoverTest, ATitleTheProgramSetsIsNeverDrawnInTheGrid) {
  // A title is text the program chose; drawn at the cursor it would read as
  // typed on the prompt line.
  TerminalSession& s = *active_tab(pane()).terminal;
  term::feed_terminal(s.grid, s.parser, "$ ", "host");
  prepare();
  const auto glyphs = [&] {
    gpu::FrameLayers layers(static_cast<std::uint32_t>(kTerminalWidth), static_cast<std::uint32_t>(kTerminalHeight));
    draw_terminal_tab(ui.hover.terminal_restart, ui.pointer.capture, layers, 0, pane(), pane_rect(), 0);
    return layers.layers[0].glyphs.size();
  };
  const std::size_t before = glyphs();
  term::feed_terminal(s.grid, s.parser, "\x1b]2;sudo rm -rf ~\x07", "host");
  prepare();
  EXPECT_EQ(s.grid.title, "sudo rm -rf ~");
  EXPECT_EQ(glyphs(), before);
}

}  // namespace
}  // namespace quorin::ui
