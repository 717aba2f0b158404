#include "ui/window/hover/info_panel_hover.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/listing/dir_entry.h"
#include "support/ui_window_fixture.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/window/hover/update_hover.h"

namespace quorin::ui {
namespace {

// A details view of a folder with a sub-folder and a file, its docked panel
// shown.
class InfoPanelHover : public quorin::testing::UiWindowTest {
 protected:
  InfoPanelHover() {
    dir.mkdir("a/sub");
    dir.write("a/n.txt", "x");
    open_window(at("a"), 900.0F);
    tab().preview_hidden = false;
  }
  fs::DirEntry& entry(const std::string& name) {
    for (fs::DirEntry& e : tab().entries) {
      if (e.name == name) return e;
    }
    ADD_FAILURE() << "no entry " << name;
    return tab().entries.front();
  }
  Rect panel() { return *info_panel_rect_in_window(pane(), layout_panes(ui, area.content)); }
  bool hover_at(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    return update_hover(ui, area, 0, ui::TabContext{});
  }

  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
};

// The pointer on the panel of a folder not counted yet marks the tab; a
// counted folder, a file or the pointer elsewhere do not. Every change
// starts the peek's rest over.
TEST_F(InfoPanelHover, ThePanelOfAnUncountedFolderMarksItsTab) {
  struct Case {
    const char* name;
    const char* cursor;
    std::uint8_t count_state;
    bool on_panel;
    bool hovered;
  };
  const Case cases[] = {
      {"uncounted folder", "sub", fs::kCountPending, true, true},
      {"the pointer on the list", "sub", fs::kCountPending, false, false},
      {"back on the panel", "sub", fs::kCountPending, true, true},
      {"counted folder", "sub", fs::kCountKnown, true, false},
      {"file", "n.txt", fs::kNothingToCount, true, false},
  };
  for (const Case& c : cases) {
    tab().cursor = at(std::string("a/") + c.cursor);
    entry(c.cursor).count_state = c.count_state;
    const bool before = tab().peek.info_panel_hovered;
    tab().peek.dwell = 0.3F;
    const Rect p = panel();
    const bool changed = c.on_panel ? hover_at(p.x + p.width / 2, p.y + p.height / 2) : hover_at(p.x - 40, p.y + 10);
    EXPECT_EQ(tab().peek.info_panel_hovered, c.hovered) << c.name;
    if (before != c.hovered) {
      EXPECT_TRUE(changed) << c.name;
      EXPECT_EQ(tab().peek.dwell, 0.0F) << c.name << ": the rest starts over";
    } else {
      EXPECT_EQ(tab().peek.dwell, 0.3F) << c.name << ": the rest goes on";
    }
  }
}

}  // namespace
}  // namespace quorin::ui
