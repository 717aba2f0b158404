/*
 * Checks where a drop may land and why it is refused. check_drop_target judges a folder that is
 * already chosen, while drop_target_at starts from a window position and finds the tab, row or
 * pane under it first. Both return either a target or a refusal, so a test compares the whole
 * result in one step. The fixture opens a window on real folders and passes the source folders
 * apart from the dragged paths.
 */
#include "ui/window/drag/drop_target.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "store/quickbar/quick_bar.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/window/input/pane_press.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using R = DropRefusal;

TEST(CheckDropTargetTest, RefusesPlacesThatCannotReceiveItselfAndWhereItCameFrom) {
  const std::vector<std::string> from{"/src"};
  const std::vector<std::string> paths{"/src/a", "/src/b"};
  const DropPlace place{DropPlaceKind::PaneFolder, 0, 0};
  // "/src/b" is itself one of the dragged paths, hence OntoItself. "/src" is refused when the
  // sources name no other folder, and a repeated "/src" does not change that; the mixed sources
  // further down make it acceptable.
  const std::tuple<std::string, std::vector<std::string>, R> refused[] = {
      {"", from, R::VirtualLocation},
      {fs::welcome_location(), from, R::VirtualLocation},
      {fs::tag_location(3), from, R::VirtualLocation},
      {fs::preview_location(), from, R::VirtualLocation},
      {fs::terminal_location(), from, R::VirtualLocation},
      {fs::sidebar_section_location(1), from, R::VirtualLocation},
      {*fs::archive_location("/x.zip", "in"), from, R::VirtualLocation},
      {"/src/b", from, R::OntoItself},
      {"/src", from, R::BackWhereFrom},
      {"/src", {"/src", "/src"}, R::BackWhereFrom},
  };
  for (const auto& [folder, sources, reason] : refused) {
    EXPECT_EQ(check_drop_target(folder, 4, place, sources, paths), std::unexpected(reason)) << folder;
  }
  // Items from several folders may go into any one of them.
  EXPECT_EQ(check_drop_target("/src", 4, place, std::vector<std::string>{"/src", "/other"}, paths),
            (DropTarget{4, "/src", place}));
  EXPECT_EQ(drop_refusal_name(R::NothingToDrop), "空作用集");
  EXPECT_EQ(drop_refusal_name(R::VirtualLocation), "虚拟位置");
}

// A window on folder "a" whose rows are: sub, f1.
class DropTargetAtTest : public quorin::testing::UiWindowTest {
 protected:
  DropTargetAtTest() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.write("a/f1", "x");
    dir.mkdir("a/sub");
    open_window(at("a"));
  }

  // Window y of a row's middle. With rows 20 high, row 1 lies 1.5 * 20 = 30 px below the top of
  // the list.
  float row_y(std::size_t row) {
    const DetailsListGeometry g = details_list_geometry(focused_pane(ui), area.content.width, area.content.height);
    return area.content.y + g.list_top + (static_cast<float>(row) + 0.5F) * g.row_height;
  }
  // Presents the drag as coming from another program, with the given folders as its origin.
  DropTargetResult drop(const std::vector<std::string>& paths, std::vector<std::string> from, float x, float y) {
    return drop_target_at(ui, OtherProgramSource{std::move(from)}, paths, area, x, y);
  }

  // The content starts 2 px inside a window 4 px larger each way, so a mix-up of window and pane
  // coordinates would shift the result.
  PaneArea area{Rect{2, 2, 800, 600}, 804, 604};
};

TEST_F(DropTargetAtTest, FolderRowsTakeTheDropOtherwiseThePaneFolder) {
  const std::uint32_t pane = focused_pane(ui).id;
  const std::vector<std::string> paths{"/elsewhere/x"};
  const std::vector<std::string> from{"/elsewhere"};
  const float x = area.content.x + 60;
  EXPECT_EQ(drop(paths, from, x, row_y(0)), (DropTarget{pane, at("a/sub"), {DropPlaceKind::DetailsRow, 0, 0}}));
  // Row 1 is a file and cannot receive, and row 8 is past the two rows; both fall back to the
  // pane's folder.
  EXPECT_EQ(drop(paths, from, x, row_y(1)), (DropTarget{pane, at("a"), {DropPlaceKind::PaneFolder, 0, 0}}));
  EXPECT_EQ(drop(paths, from, x, row_y(8)), (DropTarget{pane, at("a"), {DropPlaceKind::PaneFolder, 0, 0}}));

  // Back into the folder they came from, or a folder onto its own row.
  EXPECT_EQ(drop({at("a/f1")}, {at("a")}, x, row_y(1)), std::unexpected(R::BackWhereFrom));
  EXPECT_EQ(drop({at("a/sub")}, {at("a")}, x, row_y(0)), std::unexpected(R::OntoItself));
  // Fifty pixels right of the content, so the row's height no longer matters.
  EXPECT_EQ(drop(paths, from, area.content.x + area.content.width + 50, row_y(0)), std::unexpected(R::NoPane));
}

TEST_F(DropTargetAtTest, TheTabStripTakesDropsOnTabsOnly) {
  const Pane& pane = focused_pane(ui);
  // With a strip of no height, strip_y would not point into a strip at all.
  ASSERT_GT(pane.tab_strip_height, 0.0F);
  const float strip_y = area.content.y + pane.tab_strip_height / 2;
  const std::vector<std::string> paths{"/elsewhere/x"};
  const std::vector<std::string> from{"/elsewhere"};
  // Four pixels from the right end, past the single tab. The blank strip refuses and does not fall
  // back to the pane's folder.
  EXPECT_EQ(drop(paths, from, area.content.x + area.content.width - 4, strip_y), std::unexpected(R::TabStripBlank));

  const TabStripInsets insets = pane_strip_insets(layout_panes(ui, area.content), PaneRect{pane.id, area.content},
                                                  area.window_width);
  // Uses the pane's own scroll and insets, so the point aimed at is where the tab really lies.
  const auto tab = tab_rect(pane.tabs, 0, area.content.width, insets.left, insets.right, pane.tab_strip_scroll);
  ASSERT_TRUE(tab.has_value());
  const float tab_x = area.content.x + tab->x + tab->width / 2;
  EXPECT_EQ(drop(paths, from, tab_x, strip_y), (DropTarget{pane.id, at("a"), {DropPlaceKind::Tab, 0, 0}}));
}

}  // namespace
}  // namespace quorin::ui
